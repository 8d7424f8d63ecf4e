// The real game's keys and restarts meet the table's input blocks: a key does what its control
// would do at that moment, and a restart pressed twice deals once.
#include "CaseName.h"
#include "e2e/Chaos.h"
#include "e2e/GameRun.h"

using namespace e2e;

namespace {
// At 360 x 640 the canvas scale is 1/3 and the bar's controls lie along the bottom.
const std::string StockTap = "tap 332 87\n";
const std::string ReplayButton = "tap 77 615\n";  // the second of seven

class GuardsTest : public GameRun {
protected:
    // Runs `steps` after the first deal, dumping to 0.json, 1.json, ... at each "DUMP".
    std::vector<nlohmann::json> Play(const std::string& steps) {
        std::string script = "wait 2\n";
        int n = 0;
        std::size_t from = 0;
        for (std::size_t at; (at = steps.find("DUMP\n", from)) != std::string::npos; from = at + 5)
            script += steps.substr(from, at - from) + "dump " + Path(std::to_string(n++) + ".json").string() + "\n";
        script += steps.substr(from) + "quit\n";
        EXPECT_EQ(RunScript(script, "--headless --size 360x640 --seed 5"), 0) << Stderr();
        std::vector<nlohmann::json> dumps;
        for (int i = 0; i < n && fs::exists(Path(std::to_string(i) + ".json")); ++i)
            dumps.push_back(ReadJson(Path(std::to_string(i) + ".json")));
        return dumps;
    }
};
}  // namespace

TEST_F(GuardsTest, ADoubleClickOnReplayDealsOnce) {
    const auto dumps = Play(ReplayButton + "wait 0.15\n" + ReplayButton + "wait 3\nDUMP\n");
    EXPECT_EQ(chaos::Broken(dumps[0]), "");
    EXPECT_EQ(chaos::NotAsDealt(dumps[0]), "");
}

TEST_F(GuardsTest, KeysWaitForTheQuestionThatCoversTheirControls) {
    // A move, then the restart question over the bar: undo by key must not reach behind it.
    const auto dumps = Play(StockTap + "wait 0.5\n" + ReplayButton + "wait 1.2\nkey Z\nwait 0.5\nDUMP\n" +
                            "key Escape\nwait 0.5\nDUMP\nkey Z\nwait 0.5\nDUMP\n");
    EXPECT_TRUE(dumps[0]["dialogOpen"].get<bool>());
    EXPECT_EQ(TurnedCards(dumps[0]), 1);
    // Escape is the question's other answer: the game goes on, and the key undoes again.
    EXPECT_FALSE(dumps[1]["dialogOpen"].get<bool>());
    EXPECT_EQ(TurnedCards(dumps[1]), 1);
    EXPECT_EQ(TurnedCards(dumps[2]), 0);
}

TEST_F(GuardsTest, EnterGivesTheMainAnswer) {
    // Yes to the restart question deals the same cards again.
    const auto dumps = Play(StockTap + "wait 0.5\n" + ReplayButton + "wait 1.2\nkey Return\nwait 2\nDUMP\n");
    EXPECT_FALSE(dumps[0]["dialogOpen"].get<bool>());
    EXPECT_EQ(chaos::NotAsDealt(dumps[0]), "");
}

TEST_F(GuardsTest, EscapeAsksToQuitAndEnterQuits) {
    const auto dumps = Play(StockTap + "wait 0.3\nkey Escape\nwait 1.2\nDUMP\nkey Return\nwait 0.5\nDUMP\n");
    ASSERT_EQ(dumps.size(), 1u) << "the game quit at the answer, before the second dump";
    EXPECT_TRUE(dumps[0]["dialogOpen"].get<bool>());
    EXPECT_TRUE(dumps[0]["paused"].get<bool>());
}

struct HintsCase {
    const char* why;
    bool hintsEnabled;
    int hintsCounted;
    friend void PrintTo(const HintsCase& c, std::ostream* os) { *os << c.why; }
};

class SavedHintsSwitchTest : public GuardsTest, public ::testing::WithParamInterface<HintsCase> {};

TEST_P(SavedHintsSwitchTest, TheHintKeyFollowsTheSwitchReadAtStart) {
    const HintsCase& c = GetParam();
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"HintsEnabled":)" << (c.hintsEnabled ? "true" : "false") << "}";
    const auto dumps = Play("key H\nwait 0.5\nDUMP\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["player"]["HintCountPerGame"], c.hintsCounted);
    std::ifstream events(Path("data") / "analytics.jsonl");
    int shown = 0;
    for (std::string line; std::getline(events, line);) shown += line.find("\"ShowHint\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(shown, c.hintsCounted);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedHintsSwitchTest,
                         ::testing::Values(HintsCase{"hints on: a press counts", true, 1},
                                           HintsCase{"hints off: a press does nothing", false, 0}),
                         testcase::ReadableName());
