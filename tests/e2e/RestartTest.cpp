// The restart control of the real game after a move: the titled question, and both answers.
#include "e2e/GameRun.h"

using namespace e2e;

namespace {
// Screen points at 1080 x 1920, where the canvas has the size of its 1080 x 1920 reference.
const std::string StockTap = "tap 995 257\n";
const std::string ReplayButton = "tap 231 1840\n";  // the second of seven
// The titled question's box is 900 x 620 in the middle; its buttons sit 50 in and 40 up.
const std::string Confirm = "tap 325 1165\n";
const std::string Cancel = "tap 755 1165\n";

class RestartTest : public GameRun {
protected:
    nlohmann::json Play(const std::string& answer) {
        const std::string script = "wait 2\n" + StockTap + "wait 0.5\n" + ReplayButton + "wait 1.2\ndump " +
                                   Path("asked.json").string() + "\nscreenshot " + Path("asked.png").string() + "\n" +
                                   answer + "wait 1\ndump " + Path("answered.json").string() + "\nquit\n";
        EXPECT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 9"), 0) << Stderr();
        return ReadJson(Path("asked.json"));
    }
};
}  // namespace

TEST_F(RestartTest, ConfirmingTheQuestionDealsAgain) {
    const auto asked = Play(Confirm);
    EXPECT_TRUE(asked["dialogOpen"].get<bool>());
    EXPECT_EQ(TurnedCards(asked), 1);
    EXPECT_EQ(PngSize(Path("asked.png")), (std::pair<std::uint32_t, std::uint32_t>(1080, 1920)));
    const auto answered = ReadJson(Path("answered.json"));
    EXPECT_FALSE(answered["dialogOpen"].get<bool>());
    EXPECT_EQ(TurnedCards(answered), 0);  // the same deal, dealt again
    EXPECT_EQ(answered["time"], "00:00");
}

TEST_F(RestartTest, CancellingTheQuestionKeepsTheGame) {
    Play(Cancel);
    const auto answered = ReadJson(Path("answered.json"));
    EXPECT_FALSE(answered["dialogOpen"].get<bool>());
    EXPECT_EQ(TurnedCards(answered), 1);
}
