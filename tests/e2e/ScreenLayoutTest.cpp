// Every screen of the game at every window shape, at two display scales and in three languages:
// built by the real scene on the off-screen renderer, opened one after the other, drawn, and read
// back from the canvas. No visible text or control may cover another (a counter badge sits on
// its own control), leave its window's panel or the screen, spill out of its own box, or come
// out smaller than a readable size.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "InProcessGame.h"
#include "platform/files/Files.h"
#include "platform/system/GalleryPicker.h"
#include "platform/files/Images.h"
#include "platform/scene/Scene.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentService.h"
#include "services/AdsManager.h"
#include "lang/LocalizationManager.h"
#include "play/KlondikeController.h"
#include "screens/DebugController.h"
#include "screens/StatisticsWindow.h"
#include "settings/GameSettings.h"
#include "screens/BackPreviewController.h"
#include "screens/ThemeSettings.h"
#include "ui/BooleanDialog.h"
#include "ui/DialogController.h"
#include "ui/FinishWindowController.h"
#include "ui/UILayout.h"
#include "ui/UI_LabeledDialog.h"

namespace {

namespace fs = std::filesystem;
using engine::Rect;

// The smallest text a player can read at a display scale of one.
constexpr float MinimumTextPixels = 11;
// Drawing rounds to whole pixels.
constexpr float Slack = 1.5f;

struct Shape {
    const char* name;
    int width, height;  // at a display scale of one
};
// The window sizes of a small laptop's screen, in each shape.
constexpr Shape Shapes[] = {{"Portrait9x16", 540, 960},  {"Portrait3x4", 720, 960},  {"Landscape4x3", 960, 720},
                            {"Landscape16x10", 1152, 720}, {"Landscape16x9", 1280, 720}, {"Landscape21x9", 1680, 720}};

struct LayoutCase {
    Shape shape;
    int scale;
    const char* language;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.shape.name << " " << c.scale << "x " << c.language; }

std::vector<LayoutCase> AllCases() {
    std::vector<LayoutCase> out;
    for (const Shape& shape : Shapes)
        for (int scale : {1, 2})
            for (const char* language : {"English", "German", "Russian"}) out.push_back({shape, scale, language});
    return out;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMax() <= outer.YMax() + Slack;
}
bool Cover(const Rect& a, const Rect& b) {
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return w > Slack && h > Slack;
}
std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x" << std::lround(r.height) << ")";
    return s.str();
}
bool Below(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// One thing the player sees on the screen under test.
struct Item {
    const engine::GameObject* object;
    Rect box;
    const engine::Selectable* control = nullptr;  // the control it is, or belongs to
    const engine::Text* text = nullptr;
};

class ScreenLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override {
        const LayoutCase& c = GetParam();
        // With advertisements on, so that the consent question and the house cards are laid out too.
        _game.noAds = false;
        _game.Start(c.shape.width * c.scale, c.shape.height * c.scale, c.scale, c.language);
        if (HasFatalFailure()) return;
        _desktop = _game.desktop.get();
        _scene = _game.scene.get();
        _options = _game.options;
        _dir = _game.dir;
    }

    void Frames(int n) { _game.Frames(n); }
    void Settle() { _game.Settle(); }

    // Checks what is drawn under `root` (every canvas element, when null) inside `bound`.
    void Check(const std::string& screen, const engine::GameObject* root, Rect bound) {
        // Drawing measures the texts; the frame after it answers what did not fit.
        _desktop->Draw(*_scene);
        Frames(1);
        _desktop->Draw(*_scene);
        if (const char* keep = std::getenv("KLONDIKE_SHOTS_DIR"); keep && *keep) {
            std::ostringstream file;
            file << keep << "/layout-" << GetParam().shape.name << "-" << GetParam().scale << "x-" << GetParam().language
                 << "-" << screen << ".png";
            _desktop->SaveScreenshot(*_scene, file.str());
        }
        const float scale = static_cast<float>(GetParam().scale);
        const Rect screenRect(0, 0, static_cast<float>(_options.width), static_cast<float>(_options.height));
        std::vector<Item> items;
        std::vector<engine::Graphic*> graphics;
        engine::CollectCanvasGraphics(*_scene, graphics);
        for (engine::Graphic* g : graphics) {
            const engine::GameObject& object = g->Object();
            if (!object.ActiveInHierarchy() || (root && !Below(object, *root))) continue;
            if (g->DrawnColor(engine::CanvasGroup::EffectiveAlpha(object)).a <= 0.01f) continue;
            const engine::Selectable* owner = nullptr;
            for (const engine::GameObject* o = &object; o && !owner; o = o->Parent())
                if (auto* s = o->GetComponent<engine::Selectable>(); s && s->IsActiveAndEnabled()) owner = s;
            if (auto* text = dynamic_cast<const engine::Text*>(g)) {
                if (text->text->empty() || text->DrawnBox().width <= 0) continue;
                items.push_back({&object, text->DrawnBox(), owner, text});
            } else if (owner && &owner->Object() == &object) {
                items.push_back({&object, g->Rect()->ScreenRect(), owner, nullptr});
            }
        }
        ASSERT_FALSE(items.empty()) << screen << ": nothing drawn";
        for (const Item& item : items) {
            const std::string what = screen + ": " + PathOf(*item.object) + " " + Describe(item.box);
            EXPECT_TRUE(Inside(item.box, screenRect)) << what << " leaves the screen";
            EXPECT_TRUE(Inside(item.box, bound)) << what << " leaves its panel " << Describe(bound);
            // The developer panel's tuning records and 52-line deal description are dumps for the
            // developer, read from a picture; they keep to their panel but may come out small.
            if (item.text && screen != "Debug") {
                EXPECT_GE(item.text->DrawnFontPixels(), MinimumTextPixels * scale)
                    << what << " \"" << item.text->text << "\" is too small to read";
                EXPECT_TRUE(Inside(item.box, item.text->Rect()->ScreenRect()))
                    << what << " \"" << item.text->text << "\" spills out of its box "
                    << Describe(item.text->Rect()->ScreenRect());
            }
        }
        // Nothing covers another thing, except what belongs to one control (its caption, its
        // picture, its badge) lying on that control.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const Item& a = items[i];
                const Item& b = items[j];
                if (a.control && a.control == b.control) continue;
                if (a.control && !a.text && b.control == a.control) continue;
                if (!Cover(a.box, b.box)) continue;
                ADD_FAILURE() << screen << ": " << PathOf(*a.object) << " " << Describe(a.box) << " covers "
                              << PathOf(*b.object) << " " << Describe(b.box);
            }
    }
    // The inside of a window's frame: its box, less the gold rim drawn along the box's edge and
    // some room beside it, so that nothing touches the frame.
    Rect PanelOf(const engine::GameObject& window) {
        const engine::GameObject* fit = window.FindChild("Fit");
        const engine::GameObject* box = fit ? fit->FindChild("Box") : window.FindChild("Box");
        if (!box) return {};
        const Rect r = box->GetComponent<engine::RectTransform>()->ScreenRect();
        const float rim = 0.03f * std::min(r.width, r.height);
        return {r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim};
    }
    void CheckWindow(const std::string& screen, const char* name) {
        engine::GameObject* window = _scene->Find(name);
        ASSERT_TRUE(window) << name;
        ASSERT_TRUE(window->ActiveInHierarchy()) << name << " did not open";
        Check(screen, window, PanelOf(*window));
    }
    // A house card (the consent question, an advertisement): its texts within its panel's rim.
    void CheckHouseCard(const std::string& screen, const char* name) {
        engine::GameObject* card = _scene->Find(name);
        ASSERT_TRUE(card && card->ActiveInHierarchy()) << name << " did not open";
        const engine::GameObject* backdrop = card->FindChild("Backdrop");
        const engine::GameObject* panel = backdrop ? backdrop->FindChild("Panel") : nullptr;
        ASSERT_TRUE(panel) << name << " has no panel";
        const Rect r = panel->GetComponent<engine::RectTransform>()->ScreenRect();
        const float rim = 0.03f * std::min(r.width, r.height);
        Check(screen, card, {r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim});
    }
    void CheckFullScreen(const std::string& screen, const char* name) {
        engine::GameObject* window = _scene->Find(name);
        ASSERT_TRUE(window && window->ActiveInHierarchy()) << name << " did not open";
        Check(screen, window, Rect(0, 0, static_cast<float>(_options.width), static_cast<float>(_options.height)));
    }
    std::string Picture() {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = 600;
        texture->height = 400;
        texture->pixels.assign(600 * 400 * 4, 200);
        const fs::path path = _dir / "picture.png";
        std::ofstream(path, std::ios::binary) << *engine::Images::EncodePng(*texture);
        return path.string();
    }

    e2e::InProcessGame _game;
    fs::path _dir;
    engine::AppOptions _options;
    engine::DesktopApp* _desktop = nullptr;
    engine::Scene* _scene = nullptr;
};

TEST_P(ScreenLayoutTest, EveryScreenFitsItsWindow) {
    using namespace klondike;
    const Rect screen(0, 0, static_cast<float>(_options.width), static_cast<float>(_options.height));
    Frames(1);
    CheckFullScreen("Loading", "LoadingScreen");
    Frames(120);
    ASSERT_TRUE(KlondikeController::Instance().IsGamePlayable);
    // A fresh data folder: the consent question stands over the table first.
    AdsManager& ads = AdsManager::Instance();
    ASSERT_TRUE(ads.Consent() && ads.Consent()->IsFormShown());
    CheckHouseCard("Consent", "ConsentQuestion");
    ads.Consent()->Answer(false);
    Frames(2);
    UILayout& layout = UILayout::Instance();
    // The table with every control it can show: auto-finish, the developer's way in.
    layout.SetAutoPlayEnabled(true);
    if (layout.debugButton) layout.debugButton->SetActive(true);
    Frames(2);
    Check("Table", _scene->Find("Canvas"), screen);
    layout.SetAutoPlayEnabled(false);
    if (layout.debugButton) layout.debugButton->SetActive(false);

    GameSettings::Instance().Show();
    Settle();
    CheckWindow("Settings", "SettingsScreen");
    GameSettings::Instance().languagesDropdown->Show();
    Frames(5);
    CheckWindow("Languages", "LanguagesList");
    GameSettings::Instance().languagesDropdown->Hide();
    GameSettings::Instance().Hide();
    Settle();

    layout.statisticsWindow->Show();
    Settle();
    CheckWindow("Statistics", "StatisticsWindow");
    layout.statisticsWindow->Hide();
    Settle();

    layout.themeSettings->Show();
    Settle();
    CheckWindow("Themes", "ThemeSettings");
    BackPreviewController& maker = *layout.themeSettings->previewCtrl;
    maker.CreateBack([](bool, engine::TexturePtr) {});
    Frames(5);
    CheckFullScreen("Pictures", "Gallery");
    maker.imagePicker->Cancel();
    Frames(5);
    maker.CreateBackFrom(Picture(), [](bool, engine::TexturePtr) {});
    Frames(30);
    ASSERT_TRUE(maker.HasPicture());
    CheckFullScreen("CustomBack", "BackPreview");
    maker.Cancel(true);
    layout.themeSettings->Hide();
    Settle();

    layout.debugPanel->Show();
    Settle();
    CheckWindow("Debug", "DebugPanel");
    layout.debugPanel->Hide();
    Settle();

    layout.ShowFinishWindow(true);
    Settle();
    CheckWindow("Finish", "FinishWindow");
    layout.finishWindow->Close();
    Settle();

    layout.labeledDialog->Show([](bool) {}, "restartQuestionLabel", "restartQuestionMessage");
    Settle();
    CheckWindow("Restart", "LabeledDialog");
    layout.labeledDialog->Cancel();
    Settle();

    layout.dialog->Show(LocalizationManager::GetText("exitQuestion"), DialogType::YesNo, [](bool) {});
    Settle();
    CheckWindow("Question", "Dialog");
    layout.dialog->Finish(false);
    Settle();

    for (const char* rate : {"RateQuestion", "RateAskForRating"}) {
        auto* dialog = _scene->Find(rate)->GetComponent<BooleanDialog>();
        dialog->Show([](bool) {});
        Settle();
        CheckWindow(rate, rate);
        dialog->Hide();
        Settle();
    }

    // The house advertisements, each as it opens: an interstitial's news, a rewarded one's offer.
    for (const auto type : {AdsManager::AdType::Interstitial, AdsManager::AdType::Rewarded}) {
        Frames(90);  // past the network's warm-up
        ads.ShowAd(type, type == AdsManager::AdType::Rewarded ? "hintAds" : "none", nullptr, 0);
        Frames(2);
        ASSERT_TRUE(ads.IsShowingAd());
        CheckHouseCard(type == AdsManager::AdType::Rewarded ? "Rewarded" : "Interstitial", "HouseAd");
        ads.Sdk()->Close();
        Frames(2);
    }

}

INSTANTIATE_TEST_SUITE_P(AllShapes, ScreenLayoutTest, ::testing::ValuesIn(AllCases()), testcase::ReadableName());

}  // namespace
