// A deal of the shipped base won through the pointer in the real game: the solver's moves become
// drags and taps at the places a twin of the game, built in this process, shows the cards; then
// the finish window's button starts the next deal.
#include <cmath>
#include <cstdlib>

#include "app/GameScene.h"
#include "e2e/GameRun.h"
#include "e2e/WonFirstDeal.h"
#include "platform/scene/Camera.h"
#include "platform/files/Files.h"
#include "platform/system/Log.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "play/KlondikeController.h"
#include "solver/DealFile.h"
#include "solver/Solver.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "ui/UILayout.h"

using namespace e2e;

TEST_F(GameRun, ADealOfTheBaseIsWonThroughThePointerAndTheNextOneDealt) {
    const WonDeal won = WinFirstDeal([this](const std::string& n) { return Path(n); }, false);
    ASSERT_FALSE(HasFailure());
    std::string script = won.script;
    script += "wait 1.5\nscreenshot " + Path("win.png").string() + "\ndump " + Path("win.json").string() + "\n";

    // The finish window's first button deals a new game.
    const engine::Rect button = won.newGame;
    script += "tap " + Point(button.Center()) + "\nwait 2\nscreenshot " + Path("next.png").string() + "\ndump " +
              Path("next.json").string() + "\nquit\n";
    const std::string dealList = won.dealList;

    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 3 --deal " + dealList), 0) << Stderr();

    const auto win = ReadJson(Path("win.json"));
    // The day's counts come from the statistics: this was the first game of the day, and won.
    EXPECT_EQ(win["finishTexts"]["gamesToday"], "1");
    EXPECT_EQ(win["finishTexts"]["winsToday"], "1");
    EXPECT_EQ(win["statistics"]["winsToday"], 1);
    const auto next = ReadJson(Path("next.json"));
    ExpectWonThenDealtAgain(win, next);
    for (const char* shot : {"start.png", "win.png", "next.png"})
        EXPECT_EQ(PngSize(Path(shot)), (std::pair<std::uint32_t, std::uint32_t>(TwinWidth, TwinHeight))) << shot;
    for (const char* shot : {"win.png", "next.png"}) KeepForLooking(shot, std::string("klondike-") + shot);
}

// Each celebration, scripted on a real win: the picture in the middle of it, then the finish
// window, after the run has ended by itself or after a double tap has cut it short.
struct CelebrationCase {
    const char* name;
    float middle;  // seconds after the last move
    bool skip;     // double tap in the middle
};

struct CelebrationRun : GameRun, ::testing::WithParamInterface<CelebrationCase> {};

TEST_P(CelebrationRun, PlaysOverTheWonTableAndEndsInTheFinishWindow) {
    const CelebrationCase c = GetParam();
    const WonDeal won = WinFirstDeal([this](const std::string& n) { return Path(n); }, true);
    ASSERT_FALSE(HasFailure());
    std::string script = won.script;
    script += "wait " + std::to_string(c.middle) + "\nscreenshot " + Path("middle.png").string() + "\ndump " +
              Path("middle.json").string() + "\n";
    if (c.skip)
        script += "tap 540 1200\ntap 540 1200\nwait 1.5\n";
    else
        script += "wait 24\n";
    script += "screenshot " + Path("finish.png").string() + "\ndump " + Path("finish.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 5 --celebration " + std::string(c.name) +
                                    " --deal " + won.dealList),
              0)
        << Stderr();

    const auto middle = ReadJson(Path("middle.json"));
    EXPECT_EQ(middle["celebration"], c.name);
    EXPECT_EQ(middle["finishWindow"], "");
    std::size_t resting = 0;
    for (const auto& slot : middle["slots"]) resting += slot["cards"].size();
    if (std::string(c.name) == "OldSchool") {
        // The cards fall from their piles without leaving them; no pooled effects are used.
        EXPECT_EQ(resting, 52u);
        EXPECT_EQ(middle["effects"], 0);
    } else {
        EXPECT_LT(resting, 52u);
        EXPECT_GT(middle["effects"], 0);
    }
    const auto finish = ReadJson(Path("finish.json"));
    EXPECT_EQ(finish["finishWindow"], "win");
    EXPECT_TRUE(finish["celebration"].is_null());
    for (const char* shot : {"middle.png", "finish.png"}) {
        EXPECT_EQ(PngSize(Path(shot)), (std::pair<std::uint32_t, std::uint32_t>(TwinWidth, TwinHeight))) << shot;
        KeepForLooking(shot, "klondike-" + std::string(c.name) + "-" + shot);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, CelebrationRun,
                         ::testing::Values(CelebrationCase{"Salute", 3.5f, false}, CelebrationCase{"Bubbles", 3, true},
                                           CelebrationCase{"OldSchool", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });
