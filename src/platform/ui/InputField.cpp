#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/input/Touches.h"
#include "platform/ui/Text.h"

namespace engine {

void InputField::SetText(const std::string& text) {
    _text = text.substr(0, static_cast<std::size_t>(characterLimit));
    Show();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFocused(this);
}

bool InputField::OnKey(const std::string& key) {
    if (!IsInteractable()) return false;
    if (key == "Backspace") {
        if (!_text.empty()) _text.pop_back();
        Show();
        return true;
    }
    // Key names of one character are the keys that type it ("7", "A"); the keypad says "Keypad 7".
    std::string typed = key;
    if (typed.rfind("Keypad ", 0) == 0) typed = typed.substr(7);
    if (typed == "Space") typed = " ";
    if (typed.size() != 1 || !std::isprint(static_cast<unsigned char>(typed[0]))) return false;
    if (typesText) return true;  // its text comes from onText
    if (digitsOnly && !std::isdigit(static_cast<unsigned char>(typed[0]))) return false;
    Type(typed);
    return true;
}

void InputField::Awake() {
    Input::onText.Subscribe(
        [this](const std::string& typed) {
            if (typesText && IsFocused() && IsActiveAndEnabled() && IsInteractable()) Type(typed);
        },
        this);
}

void InputField::OnDestroy() {
    Input::onText.UnsubscribeOwner(this);
    Selectable::OnDestroy();
}

// Printable characters only, up to the limit: typed text may hold anything a keyboard makes.
void InputField::Type(const std::string& typed) {
    for (char c : typed) {
        if (static_cast<int>(_text.size()) >= characterLimit) break;
        if (!std::isprint(static_cast<unsigned char>(c))) continue;
        if (digitsOnly && !std::isdigit(static_cast<unsigned char>(c))) continue;
        _text += c;
    }
    Show();
}

void InputField::Show() {
    if (textComponent) textComponent->text = _text;
}

}  // namespace engine
