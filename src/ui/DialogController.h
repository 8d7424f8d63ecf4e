#pragma once
// The table's one yes/no question (also used as a plain message with a single button). One
// question at a time: asking while a question is open drops the new one, and the player's
// answer reaches the asker once, however often the buttons are pressed while the window closes.
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

namespace klondike {

class WindowAnimation;

enum class DialogType { YesNo = 0, Ok = 1 };

class DialogController : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    // Set by the scene. yes and no are the two buttons, each with a text child for its caption.
    engine::GameObject* yes = nullptr;
    engine::GameObject* no = nullptr;
    engine::Text* message = nullptr;
    WindowAnimation* window = nullptr;

    // Without yesStr the yes button reads the localised "ok", without noStr the no button the
    // localised "close". Ignored, act included, while a question is shown.
    void Show(const std::string& text, DialogType type, Callback act, std::optional<std::string> yesStr = std::nullopt,
              std::optional<std::string> noStr = std::nullopt);
    // The scene binds the yes button to Finish(true) and the no button to Finish(false).
    void Finish(bool arg);
    void Hide();

    // Waiting for an answer.
    bool Ready() const { return isReady; }
    bool Shown() const { return shown; }

private:
    bool isReady = false;
    bool shown = false;
    Callback finishAction;
};

}  // namespace klondike
