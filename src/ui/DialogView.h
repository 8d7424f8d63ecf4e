#pragma once
// Shows the table's open question on the canvas: the yes/no question, the titled question or the
// end-of-game window, one at a time, with its two answers as buttons.
#include "platform/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace klondike {

class DialogView : public engine::Component {
public:
    engine::GameObject* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Text* yesLabel = nullptr;
    engine::Text* noLabel = nullptr;

    void Start() override;
    void Update() override;

private:
    enum class Showing { Nothing, Question, Labeled, Finish };
    void Answer(bool yes);
    Showing _showing = Showing::Nothing;
};

}  // namespace klondike
