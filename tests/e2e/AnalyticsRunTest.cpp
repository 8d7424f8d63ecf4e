// A whole game as the events file tells it: the real binary wins the first deal of the base,
// deals the next one, meets the rate prompt and agrees to rate; analytics.jsonl holds each step
// in order, and the store page is asked for.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/WonFirstDeal.h"

using namespace e2e;

namespace {

using AnalyticsRun = GameRun;

std::vector<std::string> EventNames(const fs::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line).at("name"));
    return names;
}

TEST_F(AnalyticsRun, AWonGameThenTheRatePromptLeaveTheirEventsInOrder) {
    const WonDeal won = WinFirstDeal([this](const std::string& n) { return Path(n); }, false);
    ASSERT_FALSE(HasFailure());
    std::string script = won.script + "wait 1.5\n";
    script += "tap " + Point(won.newGame.Center()) + "\nwait 2\n";
    script += "screenshot " + Path("prompt.png").string() + "\ndump " + Path("prompt.json").string() + "\n";
    script += "key Return\nwait 0.5\nkey Return\nwait 0.5\ndump " + Path("rated.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script, "--headless --verbose --size 1080x1920 --seed 3 --deal " + won.dealList), 0) << Stderr();

    EXPECT_EQ(EventNames(Path("data") / "analytics.jsonl"),
              (std::vector<std::string>{"WinGame", "StartGame", "level_start", "RateGameDialogShown",
                                        "RateGameDialogYesPressed"}));
    const auto prompt = ReadJson(Path("prompt.json"));
    EXPECT_EQ(prompt["ratePrompt"]["shownThisSession"], true);
    bool questionOnScreen = false;
    for (const auto& element : prompt["canvas"])
        questionOnScreen = questionOnScreen || element.value("text", "") == "Do you enjoy this game?";
    EXPECT_TRUE(questionOnScreen);
    const auto rated = ReadJson(Path("rated.json"));
    EXPECT_EQ(rated["ratePrompt"]["isRated"], true);
    EXPECT_EQ(rated["ratePrompt"]["adsEnabled"], false);
    EXPECT_NE(Stderr().find("would open appstream://org.klondike.solitaire"),
              std::string::npos)
        << Stderr();
    KeepForLooking("prompt.png", "klondike-rate-prompt.png");
}

}  // namespace
