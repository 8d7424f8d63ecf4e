#pragma once
// A question with a title, a message and two answers, every text looked up by its key; the
// restart question is asked through it.
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

namespace klondike {

class WindowAnimation;

class UI_LabeledDialog : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    // Set by the scene.
    WindowAnimation* _windowAnimation = nullptr;
    engine::Text* _labelText = nullptr;
    engine::Text* _messageText = nullptr;
    engine::Text* _confirmButtonText = nullptr;
    engine::Text* _cancelButtonText = nullptr;

    // Without a confirm key the confirm button reads the text of "ok", without a cancel key the
    // cancel button the text of "cancel".
    void Show(Callback callback, const std::string& localizedLabelKey, const std::string& localizedMessageKey,
              std::optional<std::string> localizedConfirmKey = std::nullopt,
              std::optional<std::string> localizedCancelKey = std::nullopt);
    // The scene binds these to the two buttons.
    void Confirm();
    void Cancel();
    void RespondAndHide(bool response);

    bool IsOpen() const { return _open; }

private:
    Callback _callback;
    bool _open = false;
};

}  // namespace klondike
