// The dealt table as the real game shows it in portrait and landscape: every card on screen,
// where the layout puts it.
#include <cmath>
#include <set>

#include "e2e/GameRun.h"
#include "ui/TableLayout.h"

using namespace e2e;

namespace {
// Window size in pixels. It goes to the game as the --size option and also feeds the expected
// layout.
struct Screen {
    int width, height;
};

class TableTest : public GameRun, public ::testing::WithParamInterface<Screen> {};

// The expected figures are computed here in floats while the game's come back through JSON text,
// so they are compared with a small margin in world units rather than exactly.
constexpr float Tolerance = 1e-3f;
}  // namespace

// Works out the layout's inputs from the window size alone, calls ComputeTableLayout in the test
// process, and holds the dumped camera, slots and cards against the result. The fixed seed keeps
// the deal the same from run to run.
TEST_P(TableTest, EveryCardOfTheDealIsOnScreenWhereTheLayoutPutsIt) {
    const Screen s = GetParam();
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    ASSERT_EQ(RunScript("wait 2\ndump " + Path("table.json").string() + "\nscreenshot " + Path("table.png").string() +
                            "\nquit\n",
                        "--headless --seed 11 --size " + size),
              0)
        << Stderr();
    EXPECT_EQ(PngSize(Path("table.png")), (std::pair<std::uint32_t, std::uint32_t>(s.width, s.height)));
    const auto dump = ReadJson(Path("table.json"));
    const bool landscape = s.height < s.width;
    EXPECT_EQ(dump["layout"], landscape ? "Horizontal" : "Vertical");

    // The figures the layout must have used: the art's card size, the canvas of a 1080 x 1920
    // reference that follows width and height equally, and its top bar.
    klondike::TableLayoutInput in;
    in.layout = landscape ? klondike::CardLayout::Horizontal : klondike::CardLayout::Vertical;
    in.card = {288.0f / 360.0f, 440.0f / 360.0f};
    in.aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    // Averaging the logarithms gives the geometric mean of the two ratios. At 1080 x 1920 both are
    // 1, so the scale is 1 and the canvas 1920 high. At 1920 x 1080 they are 1.778 and 0.5625,
    // whose product is 1, so the scale is again 1 and the canvas is 1080 high.
    const float scale = std::pow(2.0f, 0.5f * (std::log2(s.width / 1080.0f) + std::log2(s.height / 1920.0f)));
    in.canvas = s.height / scale;
    in.topPanel = 140;
    const auto f = klondike::ComputeTableLayout(in);
    EXPECT_NEAR(dump["camera"]["size"].get<float>(), f.cameraSize, Tolerance);

    // Card indices met so far in all slots. A failed insert means the same card was dumped twice;
    // with the total of 52 at the end, none can be missing either.
    std::set<int> seen;
    for (const auto& slot : dump["slots"]) {
        const std::string name = slot["name"];
        engine::Vec3 expected;
        if (name == "KlondikeDeck") {
            expected = f.stock;
            EXPECT_EQ(slot["cards"].size(), 24u);
        } else if (name.rfind("Stack_", 0) == 0) {
            // The number after the six characters of "Stack_" is the zero-based column: "Stack_3"
            // is compared with columns[3] and must hold 4 cards.
            const int i = std::stoi(name.substr(6));
            expected = f.columns[static_cast<std::size_t>(i)];
            EXPECT_EQ(slot["cards"].size(), static_cast<std::size_t>(i + 1)) << name;
        } else {
            // Whatever is neither stock nor column is taken for a foundation, with its number
            // after the nine characters of "FreeSlot_". A new kind of slot in the dump needs its
            // own branch, or stoi gets the wrong text.
            expected = f.foundations[static_cast<std::size_t>(std::stoi(name.substr(9)))];
            EXPECT_TRUE(slot["cards"].empty()) << name;
        }
        EXPECT_NEAR(slot["position"][0].get<float>(), expected.x, Tolerance) << name;
        EXPECT_NEAR(slot["position"][1].get<float>(), expected.y, Tolerance) << name;
        const auto& cards = slot["cards"];
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const auto& card = cards[k];
            EXPECT_TRUE(seen.insert(card["index"].get<int>()).second) << "card twice: " << card["name"];
            // Only the single dumped point of each card is held to the window, borders included;
            // its outline is not examined.
            const float x = card["screen"][0], y = card["screen"][1];
            EXPECT_GE(x, 0) << card["name"];
            EXPECT_LE(x, s.width) << card["name"];
            EXPECT_GE(y, 0) << card["name"];
            EXPECT_LE(y, s.height) << card["name"];
            EXPECT_NEAR(card["world"][0].get<float>(), expected.x, Tolerance) << card["name"];
            if (name == "KlondikeDeck") {
                // Undealt cards lie on one spot, without the step used in the columns.
                EXPECT_NEAR(card["world"][1].get<float>(), expected.y, Tolerance);
                EXPECT_FALSE(card["faceUp"]);
            } else {
                // Face-down cards step by the back offset; the last card is the face-up one.
                EXPECT_NEAR(card["world"][1].get<float>(), expected.y - f.backOffset * k, Tolerance) << card["name"];
                EXPECT_EQ(card["faceUp"], k + 1 == cards.size()) << card["name"];
                EXPECT_EQ(card["touchable"], k + 1 == cards.size()) << card["name"];
            }
        }
    }
    EXPECT_EQ(seen.size(), 52u);
}

INSTANTIATE_TEST_SUITE_P(Screens, TableTest, ::testing::Values(Screen{1080, 1920}, Screen{1920, 1080}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the plain "x" between the numbers.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The game starts in portrait and is resized twice, so the tall dump shows a table laid out again
// after landscape, not the one from the start.
TEST_F(GameRun, ResizingTheWindowLaysTheTableOutForTheNewShape) {
    ASSERT_EQ(RunScript("wait 2\nresize 1920 1080\nwait 0.5\ndump " + Path("wide.json").string() + "\nresize 1080 1920\n" +
                            "wait 0.5\ndump " + Path("tall.json").string() + "\nquit\n",
                        "--headless --seed 11 --size 1080x1920"),
              0)
        << Stderr();
    const auto wide = ReadJson(Path("wide.json"));
    const auto tall = ReadJson(Path("tall.json"));
    EXPECT_EQ(wide["layout"], "Horizontal");
    EXPECT_EQ(tall["layout"], "Vertical");
    auto stock = [](const nlohmann::json& dump) {
        for (const auto& slot : dump["slots"])
            if (slot["name"] == "KlondikeDeck") return slot["position"];
        // Both returns must have the same type for the lambda's return type to be deduced. If the
        // slot is absent, reading a float out of this null throws and the test fails.
        return nlohmann::json();
    };
    // In landscape the stock stands at the right edge below the middle; in portrait in the top row.
    EXPECT_LT(stock(wide)[1].get<float>(), stock(tall)[1].get<float>());
    // World y grows upwards and the portrait top row is at 0, so the comparison above also means
    // that the landscape stock has a negative y.
    EXPECT_FLOAT_EQ(stock(tall)[1].get<float>(), 0);
}
