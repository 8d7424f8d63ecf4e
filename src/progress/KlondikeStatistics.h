#pragma once
// Play statistics in the player's key-value store: per page (the settings' TypePrefix: one page
// per game type under standard scoring, one "Win" page for timed scoring) the games, wins, win
// percentage and average score, and the games and wins of the current day. A missing or
// unreadable value reads as 0, so a broken store shows zeros and nothing worse.
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/system/WallClock.h"

namespace klondike {

class KlondikeStatistics : public engine::Component {
public:
    static constexpr const char* DATE_FORMAT = "dd.MM.yyyy";
    static constexpr const char* TODAY_KEY = "today";
    static constexpr const char* GAMES_TODAY_KEY = "gamesToday";
    static constexpr const char* WINS_TODAY_KEY = "winsToday";
    static constexpr const char* GAMES_KEY = "games";
    static constexpr const char* WINS_KEY = "wins";
    static constexpr const char* WIN_PRC_KEY = "winPrc";
    static constexpr const char* AVG_SCORE_KEY = "avgScore";
    static constexpr const char* NO_DAY = "01.01.0001";

    // Counts one finished game on the running game's page.
    void AddStat(bool isWin, int score);
    // Starts a new day's counters when the stored day is not today (only at start-up).
    engine::Task Init();
    void Start() override { StartTask(Init()); }

    static void DropTodayStats();
    static void DropTotalStats();
    static void DropStatWithPrefix(const std::string& prefix);
    static void DropStats();

    // The stored count under key, 0 when absent or unreadable.
    static int Read(const std::string& key);
    static std::string FormatDate(const engine::Date& date);
    // Null unless text is a whole valid date in DATE_FORMAT.
    static std::optional<engine::Date> ParseDate(const std::string& text);
};

}  // namespace klondike
