#pragma once
// The house advertisements and the consent question dressed as the game's own windows: the
// window and button pictures, the texts of the player's language, and what each advertisement
// shows: the game's themes, its celebrations and its statistics between games, and what a
// rewarded one refills.
#include "app/SceneConfig.h"

namespace engine {
class HouseAds;
class HouseConsent;
}  // namespace engine

namespace klondike {

void DressHouseAds(engine::HouseAds& ads, engine::HouseConsent& consent, const SceneConfig& config);

}  // namespace klondike
