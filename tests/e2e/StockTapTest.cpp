// Tapping the stock of the real game in each game type.
#include <cmath>
#include <set>

#include "e2e/GameRun.h"
#include "ui/TableLayout.h"

using namespace e2e;

namespace {
struct TapCase {
    int deckType;
    int turned;  // after three taps
    int shown;
};

class StockTapTest : public GameRun, public ::testing::WithParamInterface<TapCase> {};

// Where the stock is on a 1080 x 1920 screen.
engine::Vec2 StockOnScreen() {
    klondike::TableLayoutInput in;
    in.card = {288.0f / 360.0f, 440.0f / 360.0f};
    in.aspect = 1080.0f / 1920.0f;
    in.canvas = 1920;
    in.topPanel = 140;
    const auto f = klondike::ComputeTableLayout(in);
    const float left = f.camera.x - f.viewWidth / 2, top = f.camera.y + f.viewHeight / 2;
    return {(f.stock.x - left) / f.viewWidth * 1080, (top - f.stock.y) / f.viewHeight * 1920};
}
std::string GameTypeName(const ::testing::TestParamInfo<TapCase>& info) {
    static const char* const names[] = {"OneOnOne", "OneOnThree", "ThreeOnThree"};
    return names[info.param.deckType];
}
}  // namespace

TEST_P(StockTapTest, ThreeTapsTurnAndFanByTheGameType) {
    const TapCase c = GetParam();
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "settings.json") << R"({"DeckType":)" << c.deckType << "}";
    const engine::Vec2 stock = StockOnScreen();
    const std::string tap = "tap " + std::to_string(static_cast<int>(stock.x)) + " " +
                            std::to_string(static_cast<int>(stock.y)) + "\nwait 0.5\n";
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
