// Tapping the stock of the real game in each game type.
#include <cmath>
#include <set>

#include "e2e/GameRun.h"

using namespace e2e;

namespace {
struct TapCase {
    int deckType;
    int turned;  // after three taps
    int shown;
};

class StockTapTest : public GameRun, public ::testing::WithParamInterface<TapCase> {};

std::string GameTypeName(const ::testing::TestParamInfo<TapCase>& info) {
    static const char* const names[] = {"OneOnOne", "OneOnThree", "ThreeOnThree"};
    return names[info.param.deckType];
}
}  // namespace

TEST_P(StockTapTest, ThreeTapsTurnAndFanByTheGameType) {
    const TapCase c = GetParam();
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"DeckType":)" << c.deckType << "}";
    const std::string tap = TapStock() + "wait 0.5\n";
    ASSERT_EQ(RunScript("wait 2\n" + tap + tap + tap + "dump " + Path("stock.json").string() + "\nquit\n",
                        "--headless --seed 5 --size 1080x1920"),
              0)
        << Stderr();
    const auto dump = ReadJson(Path("stock.json"));
    for (const auto& slot : dump["slots"]) {
        if (slot["name"] != "KlondikeDeck") continue;
        const auto& cards = slot["cards"];
        ASSERT_EQ(cards.size(), 24u);
        int faceUp = 0, touchable = 0;
        std::set<float> places;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool turned = static_cast<int>(i) < c.turned;
            EXPECT_EQ(cards[i]["faceUp"], turned) << i;
            faceUp += cards[i]["faceUp"].get<bool>() ? 1 : 0;
            if (cards[i]["touchable"].get<bool>()) {
                ++touchable;
                EXPECT_EQ(static_cast<int>(i), c.turned - 1) << "only the newest turned card is playable";
            }
            if (turned) places.insert(cards[i]["world"][0].get<float>());
        }
        EXPECT_EQ(faceUp, c.turned);
        EXPECT_EQ(touchable, 1);
        EXPECT_EQ(static_cast<int>(places.size()), c.shown) << "fanned places of the waste";
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, StockTapTest,
                         ::testing::Values(TapCase{0, 3, 1}, TapCase{1, 3, 3}, TapCase{2, 9, 3}),
                         GameTypeName);
