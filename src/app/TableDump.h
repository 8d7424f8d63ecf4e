#pragma once
// The JSON picture of the table that scripted runs write with `dump`: every slot with its cards
// (where they are in the world and on the screen, how they are drawn, whether they can be
// touched, which picture they show), the score, the time text, the theme picker, the price of
// every move in the history (what an undo gives back) and the current deal's cards in deal order.
#include <nlohmann/json.hpp>

namespace engine {
class Camera;
}

namespace klondike {

class CardCursor;
class KlondikeController;
class ThemeSettings;

nlohmann::json DumpTable(KlondikeController& controller, const engine::Camera& camera);
// The theme picker: what the settings hold and the picker marks, the custom backs there are,
// the framing preview and the gallery.
nlohmann::json DumpTheme(const ThemeSettings& picker);
// The keyboard's place: which place and card, how many cards it takes, the cards held, whether
// its ring is drawn.
nlohmann::json DumpCursor(const CardCursor& cursor, const KlondikeController& controller);

}  // namespace klondike
