/*
 * Counts finished games in the key-value store and derives a win percentage and an average score
 * from the stored numbers. AddStat reads the page's old values, then writes the new ones and
 * raises the day's counters. Init, run from Start, compares the stored day with today and clears
 * the day's counters when they differ; the Drop methods write zeros rather than remove keys.
 */
#include "progress/KlondikeStatistics.h"

#include <algorithm>
#include <cstdio>

#include "platform/scene/SaturatingInt.h"
#include "platform/store/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "types/GameTypes.h"

namespace klondike {
namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

// Adds with saturation, so a count at the int limit stays there instead of wrapping.
void Add(const std::string& key, int amount) { Store().SetInt(key, engine::SaturatingAdd(KlondikeStatistics::Read(key), amount)); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

int KlondikeStatistics::Read(const std::string& key) { return Store().GetInt(key, 0); }

// Here g is the count before this game and n the count with it. With 2 games at an average of 100,
// a score of 130 gives (130 + 2 * 100) / 3 = 110. With 2 wins in 3 games the share is 66.67,
// stored as 66.
void KlondikeStatistics::AddStat(bool isWin, int score) {
    const std::string p = GameSettings::TypePrefix();
    Add(GAMES_TODAY_KEY, 1);
    const int g = Read(GAMES_KEY + p);
    int w = Read(WINS_KEY + p);
    const int a = Read(AVG_SCORE_KEY + p);
    // Kept at 1 or more because it divides below: a stored count of -5 gives 1, not -4.
    const int n = std::max(1, engine::SaturatingAdd(g, 1));
    Store().SetInt(GAMES_KEY + p, n);
    if (isWin) {
        Add(WINS_TODAY_KEY, 1);
        w = engine::SaturatingAdd(w, 1);
        Store().SetInt(WINS_KEY + p, w);
    }
    // Stored counts may disagree (more wins than games): the share stays a percentage.
    Store().SetInt(WIN_PRC_KEY + p, static_cast<int>(std::clamp(static_cast<float>(w) / static_cast<float>(n) * 100.0f, 0.0f, 100.0f)));
    // The average goes on from its stored, already truncated value; in 64 bits so that a long
    // history of big scores cannot overflow on the way.
    Store().SetInt(AVG_SCORE_KEY + p, engine::SaturatingAdd(0, (static_cast<long long>(score) + static_cast<long long>(g) * a) / n));
}

engine::Task KlondikeStatistics::Init() {
    const auto stored = ParseDate(Store().GetString(TODAY_KEY, NO_DAY));
    // An empty store yields NO_DAY, a valid date that is not today, and a damaged text yields no
    // date; both start a new day.
    if (!stored || !(*stored == engine::WallClock::Today())) DropTodayStats();
    co_await engine::NextFrame{};
}

void KlondikeStatistics::DropTodayStats() {
    Store().SetString(TODAY_KEY, FormatDate(engine::WallClock::Today()));
    Store().SetInt(GAMES_TODAY_KEY, 0);
    Store().SetInt(WINS_TODAY_KEY, 0);
}

void KlondikeStatistics::DropStatWithPrefix(const std::string& prefix) {
    for (const char* key : {GAMES_KEY, WINS_KEY, WIN_PRC_KEY, AVG_SCORE_KEY}) Store().SetInt(key + prefix, 0);
}

void KlondikeStatistics::DropTotalStats() {
    for (GameType type : {GameType::OneOnOne, GameType::OneOnThree, GameType::ThreeOnThree})
        DropStatWithPrefix(GameTypeName(type));
    // This page belongs to timed scoring and not to a game type, so the loop above does not reach
    // it.
    DropStatWithPrefix("Win");
}

void KlondikeStatistics::DropStats() {
    DropTodayStats();
    DropTotalStats();
}

std::string KlondikeStatistics::FormatDate(const engine::Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

// Length and separators are tested first so that the fixed positions exist, and the digit test
// keeps std::stoi from throwing. The day must fit its month: 29.02.2024 passes, 29.02.2023 gives
// nothing.
std::optional<engine::Date> KlondikeStatistics::ParseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    engine::Date d{std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(6, 4))};
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    const int days = Days[d.month - 1] + (d.month == 2 && IsLeap(d.year) ? 1 : 0);
    if (d.day > days) return std::nullopt;
    return d;
}

}  // namespace klondike
