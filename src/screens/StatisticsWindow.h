#pragma once
// The statistics window: one page at a time (0..2 the game types under standard scoring, 3 the
// timed-scoring page), paged with Prev and Next without wrapping, and Flush, which erases every
// statistic after the player's yes. The page lives as long as the window, so it reopens on the
// last page shown.
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Selectable;
class Text;
}  // namespace engine

namespace klondike {

class GameWindow;

class StatisticsWindow : public engine::Component {
public:
    static constexpr int PageCount = 4;

    // Set by the scene.
    GameWindow* window = nullptr;
    engine::Text* currentLabel = nullptr;
    engine::Text* gamesTxt = nullptr;
    engine::Text* winsTxt = nullptr;
    engine::Text* winPrcTxt = nullptr;
    engine::Text* avgScoreTxt = nullptr;
    // The current deal's code, and where it comes from.
    engine::Text* dealCodeTxt = nullptr;
    std::function<std::string()> dealCode;
    // Greyed out at the first and the last page; may be null.
    engine::Selectable* prevButton = nullptr;
    engine::Selectable* nextButton = nullptr;
    int index = 0;

    void Show();
    void Hide();
    void Prev();
    void Next();
    void Flush();
    void RefreshText();
    // The page's key prefix: a game type's name, "Win" for the last page, "" for any other index.
    std::string IndexPrefix() const;
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

}  // namespace klondike
