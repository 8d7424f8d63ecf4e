#pragma once
// Which windows stand over the table, for the desktop input that must not reach behind them.
namespace klondike {

class UILayout;

// A question or the finish window.
bool QuestionOrFinishOpen(const UILayout& layout);
// Any window over the table but the theme picker: a question, the finish window, the settings
// screen, the statistics window, the developer panel, the extra panel, an advertisement or the
// consent question.
bool WindowOverTableOpen(const UILayout& layout);

}  // namespace klondike
