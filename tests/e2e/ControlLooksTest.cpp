// How the controls answer the player before anything is pressed: a light under the mouse, a
// stronger one while pressed, a gold ring on the control the keyboard is on, and grey on a
// control that cannot be used, the bar's see-through controls included.
#include "GameRun.h"
#include "InProcessGame.h"

#include "CaseName.h"
#include "platform/files/Images.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "ui/UILayout.h"

namespace e2e {
namespace {

constexpr int BarControls = 7;
const char* const BarNames[BarControls] = {"NewGameButton",  "ReplayButton",     "UndoButton", "HintButton",
                                           "SettingsButton", "StatisticsButton", "ThemeButton"};

// How much of a graphic reaches the screen: its drawn alpha times its brightness.
float Shown(const engine::Graphic& g) {
    const engine::Color c = g.DrawnColor(1);
    return c.a * (c.r + c.g + c.b) / 3;
}

// The average brightness of a screen area in a picture the game saved.
float Brightness(const fs::path& png, engine::Rect area) {
    std::ifstream in(png, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const engine::TexturePtr picture = engine::Images::Decode(bytes.str());
    if (!picture) return -1;
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture->width + x) * 4;
            sum += (picture->pixels[at] + picture->pixels[at + 1] + picture->pixels[at + 2]) / 3.0;
            ++n;
        }
    return n ? static_cast<float>(sum / n) : -1;
}

class BarControlLooksTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        game.Start(1080, 1920, 1, "English");
        if (HasFatalFailure()) return;
        game.Frames(120);
    }
    engine::GameObject& Control(const char* name) {
        engine::GameObject* bar = game.scene->Find("BottomPanel");
        engine::GameObject* control = bar ? bar->FindChild(name) : nullptr;
        EXPECT_TRUE(control) << name;
        return *control;
    }
    InProcessGame game;
};

TEST_P(BarControlLooksTest, AControlThatCannotBeUsedGreysOutItsPictureAndCaption) {
    engine::GameObject& control = Control(GetParam());
    auto* button = control.GetComponent<engine::Button>();
    auto* icon = control.FindChild("Icon")->GetComponent<engine::Image>();
    auto* caption = control.FindChild("Label")->GetComponent<engine::Text>();
    game.Frames(1);
    ASSERT_EQ(button->CurrentLook(), engine::Selectable::Look::Normal);
    const float iconBefore = Shown(*icon), captionBefore = Shown(*caption);
    button->interactable = false;
    game.Frames(1);
    EXPECT_EQ(button->CurrentLook(), engine::Selectable::Look::Disabled);
    EXPECT_LT(Shown(*icon), 0.6f * iconBefore);
    EXPECT_LT(Shown(*caption), 0.6f * captionBefore);
    button->interactable = true;
    game.Frames(1);
    EXPECT_FLOAT_EQ(Shown(*icon), iconBefore);
    EXPECT_FLOAT_EQ(Shown(*caption), captionBefore);
}

INSTANTIATE_TEST_SUITE_P(Bar, BarControlLooksTest, ::testing::ValuesIn(BarNames), testcase::ReadableName());

// The two ways the hint control is switched off: hints turned off in the settings, and the
// layout's own switch (a game with no move left, continued). The saved picture must change where
// the bulb is, not only in its counter.
struct HintOff {
    const char* name;
    void (*switchOff)();
};
void PrintTo(const HintOff& c, std::ostream* os) { *os << c.name; }

class HintControlOff : public ::testing::TestWithParam<HintOff> {
protected:
    InProcessGame game;
};

TEST_P(HintControlOff, TheBulbGreysOutOnTheScreen) {
    game.Start(1080, 1920, 1, "English");
    ASSERT_FALSE(HasFatalFailure());
    game.Frames(120);
    engine::GameObject* hint = game.scene->Find("BottomPanel")->FindChild("HintButton");
    const engine::Rect icon = hint->FindChild("Icon")->GetComponent<engine::RectTransform>()->ScreenRect();
    // The left half of the bulb: the counter sits on its right.
    const engine::Rect bulb{icon.x + icon.width * 0.2f, icon.y + icon.height * 0.3f, icon.width * 0.3f, icon.height * 0.6f};
    const fs::path before = game.dir / "before.png", after = game.dir / "after.png";
    ASSERT_TRUE(game.desktop->SaveScreenshot(*game.scene, before.string()));
    GetParam().switchOff();
    game.Frames(2);
    ASSERT_TRUE(game.desktop->SaveScreenshot(*game.scene, after.string()));
    const float lit = Brightness(before, bulb), greyed = Brightness(after, bulb);
    ASSERT_GT(lit, 0);
    EXPECT_LT(greyed, lit * 0.85f) << "the bulb looks the same with the control off";
}

INSTANTIATE_TEST_SUITE_P(Ways, HintControlOff,
                         ::testing::Values(HintOff{"hints off in the settings",
                                                   [] {
                                                       auto& settings = klondike::GameSettings::Instance();
                                                       settings.Data.HintsEnabled = false;
                                                       klondike::GameSettings::RaiseEvent(settings.HintsEnabledChanged);
                                                   }},
                                           HintOff{"no move left",
                                                   [] { klondike::UILayout::Instance().HintButtonEnabled(false); }}),
                         testcase::ReadableName());

// The real game driven by the mouse and the keyboard on a 1080 x 1920 screen, where the bar's
// seven controls share the bottom 150 pixels.
class PointerLooksTest : public GameRun {
protected:
    static std::string At(int control) {
        return std::to_string((control * 2 + 1) * 1080 / (2 * BarControls)) + " " + std::to_string(1920 - 75);
    }
    static std::string LookOf(const nlohmann::json& dump, const std::string& name) {
        for (const auto& e : dump["canvas"])
            if (e["name"] == name && e.contains("look")) return e["look"];
        return "";
    }
    engine::Rect Area(int control) const {
        const float w = 1080.0f / BarControls;
        return {w * control + 10, 1920 - 145, w - 20, 140};
    }
};

TEST_F(PointerLooksTest, HoverPressAndKeyboardFocusEachShowOnTheControl) {
    const int settings = 4;
    const std::string script = "wait 1.5\nscreenshot " + Path("plain.png").string() + "\nmove " + At(settings) +
                               "\nwait 0.1\nscreenshot " + Path("hover.png").string() + "\ndump " +
                               Path("hover.json").string() + "\nmove 540 900\nwait 0.1\ndump " +
                               Path("away.json").string() + "\nkey Tab\nscreenshot " + Path("focus.png").string() +
                               "\ndump " + Path("focus.json").string() + "\ndown " + At(settings) +
                               "\nwait 0.1\nscreenshot " + Path("press.png").string() + "\ndump " +
                               Path("press.json").string() + "\nquit\n";
    ASSERT_EQ(RunScript(script), 0) << Stderr();
    EXPECT_EQ(LookOf(ReadJson(Path("hover.json")), "SettingsButton"), "hovered");
    EXPECT_EQ(LookOf(ReadJson(Path("away.json")), "SettingsButton"), "normal");
    EXPECT_EQ(LookOf(ReadJson(Path("focus.json")), "NewGameButton"), "focused");
    EXPECT_EQ(LookOf(ReadJson(Path("press.json")), "SettingsButton"), "pressed");
    const float plain = Brightness(Path("plain.png"), Area(settings));
    const float hover = Brightness(Path("hover.png"), Area(settings));
    const float press = Brightness(Path("press.png"), Area(settings));
    EXPECT_GT(hover, plain * 1.15f) << "the hovered control does not light up";
    EXPECT_GT(press, hover * 1.05f) << "the pressed control looks like the hovered one";
    // The ring lies along the focused control's edge, where the plain bar is dark.
    const engine::Rect edge{Area(0).x, Area(0).y + 2, Area(0).width, 6};
    EXPECT_GT(Brightness(Path("focus.png"), edge), Brightness(Path("plain.png"), edge) * 1.5f)
        << "the focused control shows no ring";
}

}  // namespace
}  // namespace e2e
