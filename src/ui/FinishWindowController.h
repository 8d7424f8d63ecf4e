#pragma once
// The end-of-game window. The layout writes its texts and opens it at a win or a loss; while it
// is open the game is paused and the table hidden behind it. Its two buttons replay the deal or
// deal a new one.
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace klondike {

class WindowAnimation;

class FinishWindowController : public engine::Component {
public:
    // Set by the scene; the layout fills the texts before Show.
    engine::Text* msg = nullptr;
    engine::Text* score = nullptr;
    engine::Text* time = nullptr;
    engine::Text* gamesToday = nullptr;
    engine::Text* winsToday = nullptr;
    engine::Text* dealCode = nullptr;
    WindowAnimation* window = nullptr;
    engine::Button* restart = nullptr;
    engine::Button* newGame = nullptr;

    // The outcome changes nothing here: the texts already tell it.
    void Show(bool isSuccess);
    // The scene binds restart to NewGame(false) (the same deal again) and newGame to
    // NewGame(true). Only the first press while the window is open deals.
    void NewGame(bool newShuffle);
    void Close();

    bool IsOpen() const { return _open; }

private:
    bool _open = false;
};

}  // namespace klondike
