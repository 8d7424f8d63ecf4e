#pragma once
// How the solver's answer reaches the player: the window with the full sentence (and, on a
// table that can be won, "Show me the next move"), and the short form the indicator keeps on
// the top bar while the setting is on.
#include <string>

#include "platform/scene/Component.h"
#include "play/WinnableCheck.h"

namespace engine {
class Text;
}

namespace klondike {

std::string WinnableSentence(const WinnableAnswer& answer);
std::string WinnableShortText(const WinnableAnswer& answer);
// The answer's window, through the table's one question.
void ShowWinnableAnswer(const WinnableAnswer& answer);

class WinnableIndicator : public engine::Component {
public:
    WinnableIndicator(WinnableCheck& check, engine::Text& text) : _check(check), _text(text) {}
    void Update() override;
    // Follows input and state alone.
    double NextStepIn() const override { return engine::NothingDue; }
    const std::string& Shown() const { return _shown; }

private:
    WinnableCheck& _check;
    engine::Text& _text;
    std::string _shown;
};

}  // namespace klondike
