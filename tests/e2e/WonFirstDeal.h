#pragma once
// The first deal of the shipped base, won on a twin of the game: the script lines that win it
// in the real binary, and the deal to give the binary. The end-to-end tests of a won deal and
// of the player record across starts play it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "e2e/GameRun.h"
#include "e2e/WonGame.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "platform/ui/RectTransform.h"
#include "solver/DealFile.h"

namespace e2e {

// The script lines that win the first deal of the shipped base through the pointer or the keys,
// played on a twin first; `celebrate` turns the win celebration on for the scripted binary.
struct WonDeal {
    std::string script;
    std::string dealList;
    engine::Rect newGame;  // the finish window's button on screen
};

// How the script plays each solver move: drags and taps, or the keys alone.
enum class PlayInput { Pointer, Keys };

// The first `moves` moves of the winning line (all of them by default).
inline WonDeal PlayFirstDeal(const std::function<fs::path(const std::string&)>& path, bool celebrate, PlayInput input,
                             std::size_t moves = static_cast<std::size_t>(-1)) {
    WonDeal won;
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/playable_OneOnOne_v1.json");
    EXPECT_TRUE(text);
    if (!text) return won;
    const auto parsed = solver::ParseDealFile(*text);
    EXPECT_FALSE(parsed.deals.empty());
    const auto& deal = parsed.deals.front();
    const auto result = solver::Solve(deal.cards, {solver::GameType::OneOnOne, true});
    EXPECT_EQ(result.verdict, solver::Verdict::Winnable);

    for (int c : deal.cards) won.dealList += (won.dealList.empty() ? "" : ",") + std::to_string(c);
    // Animations off in both runs, so that every card rests where the twin says after each move.
    for (const char* folder : {"data", "twin"}) {
        fs::create_directories(path(folder));
        const bool final = celebrate && std::string(folder) == "data";
        std::ofstream(path(folder) / "settings.json")
            << R"({"BgAnimEnabled":false,"FinalAnimEnabled":)" << (final ? "true" : "false") << "}";
    }
    engine::AppOptions options;
    options.headless = true;
    options.width = TwinWidth;
    options.height = TwinHeight;
    options.dataDir = path("twin").string();
    options.script = "twin";  // a fixed step, like the scripted binary
    app::GameOptions game;
    game.dealCards.assign(deal.cards.begin(), deal.cards.end());
    Twin twin(options, game);

    won.script = "wait 2\nscreenshot " + path("start.png").string() + "\n";
    std::size_t played = 0;
    for (const auto& move : result.solution) {
        if (played++ == moves) break;
        won.script += input == PlayInput::Keys ? twin.PlayByKeys(move) : twin.Play(move);
    }
    if (moves < result.solution.size()) return won;
    EXPECT_TRUE(twin.controller->IsWin());
    twin.Frames(90);
    auto* button = twin.scene.Find("NewGame");
    EXPECT_TRUE(button && button->ActiveInHierarchy());
    if (button) won.newGame = button->GetComponent<engine::RectTransform>()->ScreenRect();
    return won;
}

// A won table (every card home, the finish window saying so), then the next deal fresh from the
// finish window: nothing scored, every column and the stock as a deal leaves them.
inline void ExpectWonThenDealtAgain(const nlohmann::json& win, const nlohmann::json& next) {
    EXPECT_EQ(win["finishWindow"], "win");
    for (const auto& slot : win["slots"]) {
        const std::string name = slot["name"];
        EXPECT_EQ(slot["cards"].size(), name.rfind("FreeSlot_", 0) == 0 ? 13u : 0u) << name;
    }
    EXPECT_EQ(next["finishWindow"], "");
    EXPECT_EQ(next["score"], 0);
    for (const auto& slot : next["slots"]) {
        const std::string name = slot["name"];
        const std::size_t expected = name == "KlondikeDeck" ? 24 : name.rfind("Stack_", 0) == 0 ? std::stoul(name.substr(6)) + 1 : 0;
        EXPECT_EQ(slot["cards"].size(), expected) << name;
    }
}

inline WonDeal WinFirstDeal(const std::function<fs::path(const std::string&)>& path, bool celebrate) {
    return PlayFirstDeal(path, celebrate, PlayInput::Pointer);
}

}  // namespace e2e
