#pragma once
// The rate-the-game prompt's two windows (does the player like the game; will they rate it) and
// the component that decides when to show them.
#include "app/DialogBuilder.h"

namespace klondike {

class RateGameDialog;
struct TableScene;

struct RatePrompt {
    RateGameDialog* dialog = nullptr;
    // Each window's answers, for the keys that stand for them.
    engine::Button* likeYes = nullptr;
    engine::Button* likeNo = nullptr;
    engine::Button* rateYes = nullptr;
    engine::Button* rateNo = nullptr;
};

RatePrompt BuildRatePrompt(engine::Scene& scene, TableScene& table);

}  // namespace klondike
