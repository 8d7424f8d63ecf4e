#pragma once
// The JSON picture of the table that scripted runs write with `dump`: every slot with its cards
// (where they are in the world and on the screen, how they are drawn, whether they can be
// touched), the score and the time text.
#include <nlohmann/json.hpp>

namespace engine {
class Camera;
}

namespace klondike {

class KlondikeController;

nlohmann::json DumpTable(KlondikeController& controller, const engine::Camera& camera);

}  // namespace klondike
