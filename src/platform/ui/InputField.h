#pragma once
// A one-line text entry: a tap gives it the keyboard focus; while focused it takes the letter,
// digit and Space keys and Backspace, up to `characterLimit` characters. `digitsOnly` keeps
// everything but digits out (a number to look up).
#include <string>

#include "platform/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    int characterLimit = 12;
    bool digitsOnly = false;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void OnPointerClick(const PointerEventData&) override;
    bool OnKey(const std::string& key) override;

private:
    void Show();
    std::string _text;
};

}  // namespace engine
