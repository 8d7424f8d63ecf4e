#pragma once
// The rate-the-game prompt's two windows (does the player like the game; will they rate it) and
// the component that decides when to show them.
#include "app/DialogBuilder.h"

namespace klondike {

class BooleanDialog;
class RateGameDialog;
struct TableScene;

struct RatePrompt {
    RateGameDialog* dialog = nullptr;
    // Each window's answers, for the keys that stand for them.
    engine::Button* likeYes = nullptr;
    engine::Button* likeNo = nullptr;
    engine::Button* rateYes = nullptr;
    engine::Button* rateNo = nullptr;
    // The two windows, for what must not reach behind them while they are open.
    const BooleanDialog* likeWindow = nullptr;
    const BooleanDialog* rateWindow = nullptr;
};

RatePrompt BuildRatePrompt(engine::Scene& scene, TableScene& table);

}  // namespace klondike
