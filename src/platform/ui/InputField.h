#pragma once
// A one-line text entry: a tap gives it the keyboard focus; while focused it takes the letter,
// digit and Space keys and Backspace, up to `characterLimit` characters. `digitsOnly` keeps
// everything but digits out (a number to look up). `typesText` takes what the keyboard types
// instead of key names, so that letters keep their case (a code); its keys still go nowhere else.
#include <string>

#include "platform/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    int characterLimit = 12;
    bool digitsOnly = false;
    bool typesText = false;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void OnPointerClick(const PointerEventData&) override;
    bool OnKey(const std::string& key) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    void Type(const std::string& typed);
    std::string _text;
};

}  // namespace engine
