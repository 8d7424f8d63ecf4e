// The desktop game's scene: the table camera over the background, the canvas with the top bar,
// the controls and the dialog, the table itself, and the hooks of scripted runs.
#include "app/GameScene.h"

#include "app/AdsKey.h"
#include "app/CanvasBuilder.h"
#include "app/CanvasDump.h"
#include "app/CommandLine.h"
#include "app/CounterBadges.h"
#include "app/DesktopBindings.h"
#include "app/EffectTemplates.h"
#include "app/HouseAdsLook.h"
#include "app/TableDump.h"
#include "app/TableScene.h"
#include "app/TableWindow.h"
#include "play/CardCursor.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/Camera.h"
#include "platform/files/Files.h"
#include "platform/files/ResourceStore.h"
#include "platform/system/Log.h"
#include "platform/remote/LocalRemoteConfig.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/HouseConsent.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Selectable.h"
#include "play/KlondikeController.h"
#include "play/WinnableView.h"
#include "table/ShuffleDatabase.h"
#include "services/RateGameDialog.h"
#include "services/AdsManager.h"
#include "services/HintCountForAds.h"
#include "progress/PlayerController.h"
#include "ui/BackgroundSpriteResizer.h"
#include "ui/BarCaptions.h"
#include "ui/MovingElement.h"
#include "lang/LocalizationManager.h"
#include "ui/OrientationHandler.h"
#include "ui/UILayout.h"
#include "ui/UIVariant.h"
#include "settings/GameSettings.h"
#include "screens/StatisticsWindow.h"
#include "screens/DebugController.h"

namespace app {

using namespace klondike;
using canvas::Place;
using engine::TextAnchor;
using engine::Vec2;

namespace {
constexpr float TopBarHeight = 140;
constexpr float BottomBarHeight = 150;
// Portrait: the time at the left of the top bar and the score at its right, caption beside
// figure. Landscape: the table's controls take the middle of the bar, and the time and score,
// caption above figure, keep only this much on either side.
constexpr float LandscapeSideWidth = 270;

engine::Camera& BuildCamera(engine::Scene& scene, BackgroundSpriteResizer*& background) {
    auto& object = scene.CreateObject("Main Camera");
    object.SetLocalPosition({0, 0, -5});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.cullingMask = ~(1u << 3);  // engine layer 3 holds what the table hides
    camera.backgroundColor = {0.05f, 0.33f, 0.17f, 1};

    // The background rides with the camera so that it always covers the view. It shares the
    // slots' engine layer, which the table camera keeps drawing while the trail camera alone
    // draws the cards of the old-school celebration.
    auto& bg = scene.CreateObject("Background", &object);
    bg.SetLayer(8);
    bg.SetLocalPosition({0, 0, 10});
    bg.AddComponent<engine::BoxCollider2D>();
    background = &bg.AddComponent<BackgroundSpriteResizer>();
    background->mainCamera = &camera;
    for (const char* side : {"LeftSide", "RightSide"}) {
        auto& half = scene.CreateObject(side, &bg);
        half.SetLayer(8);
        auto& r = half.AddComponent<engine::SpriteRenderer>();
        r.sortingOrder = -1000;
        (std::string(side) == "LeftSide" ? background->leftSide : background->rightSide) = &r;
    }
    return camera;
}

struct Canvas {
    engine::GameObject* root;
    engine::GameObject* bottomBar;
};

// Placed for portrait; in landscape at `anchorMin`..`anchorMax` of the bar, `size` wide.
void LandscapePlace(engine::GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, engine::Vec3 position,
                    Vec2 size) {
    auto& v = object.AddComponent<UIVariant>();
    v.originalLayout = CardLayout::Vertical;
    v.minAnchor = anchorMin;
    v.maxAnchor = anchorMax;
    v.pivot = pivot;
    v.pos1 = position;
    v.pos2 = size;
}

void BuildTopBar(engine::Scene& scene, engine::GameObject& root, UILayout& layout, WinnableCheck& winnable) {
    auto& bar = canvas::Panel(scene, root, "TopPanel",
                              {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBarHeight}}, {0, 0, 0, 0.35f});
    bar.GetComponent<engine::Image>()->raycastTarget = false;
    layout.topPanel = bar.GetComponent<engine::RectTransform>();
    const float side = LandscapeSideWidth - 40;
    layout.txtTimeLabel = &canvas::Caption(scene, bar, "TimeLabel", {{0, 0}, {0, 1}, {0, 0.5f}, {40, 0}, {220, 0}},
                                           "timeLabel", "Time", 52, TextAnchor::MiddleLeft);
    LandscapePlace(layout.txtTimeLabel->Object(), {0, 0.64f}, {0, 1}, {0, 0.5f}, {30, -2, 0}, {side, -4});
    layout.txtTime = &canvas::Label(scene, bar, "Time", {{0, 0}, {0, 1}, {0, 0.5f}, {260, 0}, {220, 0}}, "00:00", 52,
                                    TextAnchor::MiddleLeft, true);
    LandscapePlace(layout.txtTime->Object(), {0, 0.3f}, {0, 0.66f}, {0, 0.5f}, {30, 0, 0}, {side, -4});
    layout.txtScoreLabel = &canvas::Caption(scene, bar, "ScoreLabel", {{1, 0}, {1, 1}, {1, 0.5f}, {-260, 0}, {240, 0}},
                                            "scoreLabel", "Score", 52, TextAnchor::MiddleRight);
    LandscapePlace(layout.txtScoreLabel->Object(), {1, 0.5f}, {1, 1}, {1, 0.5f}, {-30, 0, 0}, {side, -8});
    layout.txtScore = &canvas::Label(scene, bar, "Score", {{1, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {200, 0}}, "0", 52,
                                     TextAnchor::MiddleRight, true);
    LandscapePlace(layout.txtScore->Object(), {1, 0}, {1, 0.5f}, {1, 0.5f}, {-30, 4, 0}, {side, -8});
    // The indicator's line along the bar's lower edge, empty while the setting is off; in
    // landscape, where the controls take the bar's middle, the lowest of three rows under the
    // time's caption and figure.
    auto& indicator = canvas::Label(scene, bar, "WinnableIndicator", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 40}}, "", 30,
                                    TextAnchor::MiddleCenter, true);
    LandscapePlace(indicator.Object(), {0, 0}, {0, 0}, {0, 0}, {30, 2, 0}, {side, 40});
    bar.AddComponent<WinnableIndicator>(winnable, indicator);
}

MovingElement& BuildControls(engine::Scene& scene, engine::GameObject& root, UILayout& layout,
                                  KlondikeController& controller, DesktopControls& keys) {
    // Portrait: a bar along the bottom. Landscape: the same buttons in the middle of the top bar.
    auto& bar = canvas::Panel(scene, root, "BottomPanel",
                              {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, BottomBarHeight}}, {0, 0, 0, 0.25f});
    auto& variant = bar.AddComponent<UIVariant>();
    variant.originalLayout = CardLayout::Vertical;
    // In landscape the controls take the middle of the top bar, between the time and the score.
    variant.minAnchor = {0, 1};
    variant.maxAnchor = {1, 1};
    variant.pivot = {0.5f, 1};
    variant.pos1 = {0, 0, 0};
    variant.pos2 = {-2 * LandscapeSideWidth, TopBarHeight};

    struct Control {
        const char* name;
        const char* key;
        const char* fallback;
        const char* icon;
        std::function<void()> action;
    };
    const Control controls[] = {
        {"NewGameButton", "newGame", "New game", "icons/newGame", [&controller] { controller.OnRestartClicked(true); }},
        {"ReplayButton", "replay", "Replay", "icons/replay", [&controller] { controller.OnRestartClicked(false); }},
        {"UndoButton", "undo", "Undo", "icons/undo", [&layout] { layout.OnUndoClicked(); }},
        {"HintButton", "hint", "Hint", "icons/hint", [&layout] { layout.OnHintClicked(); }},
        {"SettingsButton", "settings", "Settings", "icons/settings", [] { GameSettings::Instance().Show(); }},
        {"StatisticsButton", "statistics", "Statistics", "icons/statistics", [&layout] { layout.statisticsWindow->Show(); }},
        {"ThemeButton", "themes", "Themes", "icons/themes", [&layout] { layout.OnThemeClicked(); }},
    };
    const auto captionSize = std::make_shared<engine::TextSizeGroup>();
    auto& captions = bar.AddComponent<BarCaptions>();
    captions.group = captionSize;
    constexpr int Count = static_cast<int>(std::size(controls));
    const float width = 1.0f / Count;
    for (int i = 0; i < Count; ++i) {
        const Control& c = controls[i];
        Place place{{width * i, 0}, {width * (i + 1), 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}};
        auto& button = canvas::IconButton(scene, bar, c.name, place, c.icon, c.key, c.fallback, captionSize, c.action);
        captions.controls.push_back({button.Object().FindChild("Label")->GetComponent<engine::Text>(),
                                     button.Object().FindChild("Icon")->GetComponent<engine::RectTransform>()});
        const std::string name = c.name;
        if (name == "HintButton") layout.btnHint = keys.hint = &button;
        if (name == "NewGameButton") keys.newGame = &button;
        if (name == "UndoButton") keys.undo = &button;
    }

    // Slides away and back when the player taps the lower band of the table.
    auto& slide = bar.AddComponent<MovingElement>();
    slide.shownPos = {0, 0};
    slide.hidenPos = {0, -BottomBarHeight};
    slide.AnimationTime = 0.3f;
    slide.state = true;

    auto& autoPlay = canvas::Button(scene, root, "AutoPlayButton",
                                    {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, BottomBarHeight + 30}, {420, 120}},
                                    "autoPlay", "Auto-finish", [&layout] { layout.OnAutoPlayClicked(); });
    layout.btnAutoPlay = &autoPlay.Object();
    autoPlay.Object().SetActive(false);

    // The developer mode's way into the debug panel, in a corner the cards leave free: above the
    // bar's left end in portrait, at the bottom right below the stock in landscape.
    auto& debug = canvas::Button(scene, root, "DebugButton", {{0, 0}, {0, 0}, {0, 0}, {20, BottomBarHeight + 20}, {200, 90}},
                                 std::string("Debug"), [&layout] { layout.debugPanel->Show(); });
    auto& debugVariant = debug.Object().AddComponent<UIVariant>();
    debugVariant.originalLayout = CardLayout::Vertical;
    debugVariant.minAnchor = debugVariant.maxAnchor = debugVariant.pivot = {1, 0};
    debugVariant.pos1 = {-20, 20, 0};
    debugVariant.pos2 = {200, 90};
    layout.debugButton = &debug.Object();
    debug.Object().SetActive(false);
    return slide;
}

// Where the controls were, while they are away: the sign that a tap brings them back.
engine::GameObject& BuildExpandIcon(engine::Scene& scene, engine::GameObject& root) {
    auto& text = canvas::Label(scene, root, "ExpandIcon", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {160, 110}},
                               "\xE2\x98\xB0", 90, TextAnchor::MiddleCenter);  // U+2630, the menu sign
    text.color = {1, 1, 1, 0.8f};
    auto& variant = text.Object().AddComponent<UIVariant>();
    variant.originalLayout = CardLayout::Vertical;
    variant.minAnchor = variant.maxAnchor = {0.5f, 1};
    variant.pivot = {0.5f, 1};
    variant.pos1 = {0, -15, 0};
    variant.pos2 = {160, 110};
    text.Object().SetActive(false);
    return text.Object();
}

// What the player sees while the game starts: the table's green, the game's icon, its name and
// a line saying that it loads.
engine::GameObject& BuildLoadingScreen(engine::Scene& scene, engine::GameObject& root) {
    auto& screen = canvas::Panel(scene, root, "LoadingScreen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                 {0.04f, 0.22f, 0.12f, 1});
    // The table's felt, lighter in the middle, under everything else.
    auto& felt = canvas::Panel(scene, screen, "Felt", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {1, 1, 1, 1});
    auto& feltImage = *felt.GetComponent<engine::Image>();
    // The felt of the shape the window opens in; the start-up is over in a moment.
    feltImage.sprite = engine::ResourceStore::Instance().LoadSprite(
        engine::Screen::IsPortrait() ? "background/bg0Vert" : "background/bg0Hor", 100);
    feltImage.raycastTarget = false;
    auto& icon = canvas::Panel(scene, screen, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130}, {300, 300}},
                               {1, 1, 1, 1});
    auto& iconImage = *icon.GetComponent<engine::Image>();
    iconImage.sprite = engine::ResourceStore::Instance().LoadSprite("icon/klondike", 100);
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    canvas::Caption(scene, screen, "Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {900, 110}}, "gameTitle",
                    "Klondike Solitaire", 80, TextAnchor::MiddleCenter, true);
    canvas::Caption(scene, screen, "Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {700, 70}}, "loading",
                    "Loading...", 44, TextAnchor::MiddleCenter)
        .color = {1, 1, 1, 0.8f};
    return screen;
}
}  // namespace

void BuildGameScene(engine::Scene& scene, engine::DesktopApp& desktop, const GameOptions& game) {
    const engine::AppOptions& options = desktop.Options();
    engine::Files::SetPersistentDataPath(options.dataDir);
    // A run killed in the middle of a save leaves its temporary file behind; nothing reads those.
    if (const int removed = engine::Files::RemoveUnfinishedWrites(options.dataDir, std::chrono::minutes(10)))
        engine::Log::Info("Removed " + std::to_string(removed) + " unfinished writes left in the data folder");
    // The player's record, the deal base and the remote configuration live in the data folder.
    engine::KeyValueStore::SetInstance(
        engine::SqliteKeyValueStore::Open(engine::Files::Join(options.dataDir, engine::SqliteKeyValueStore::FileName)));
    engine::RemoteConfig::SetInstance(std::make_unique<engine::LocalRemoteConfig>(
        engine::Files::Join(options.dataDir, engine::LocalRemoteConfig::FileName)));

    BackgroundSpriteResizer* background = nullptr;
    engine::Camera& camera = BuildCamera(scene, background);
    auto& eventSystem = scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    scene.CreateObject("Orientation").AddComponent<OrientationHandler>();

    SceneConfig config;
    if (!game.dealCards.empty()) config.firstDeal = game.dealCards;
    config.firstDealId = game.dealId;
    if (!game.celebration.empty()) {
        for (auto style : {FinalEffectStyle::Salute, FinalEffectStyle::Bubbles, FinalEffectStyle::OldSchool})
            if (game.celebration == FinalEffectStyleName(style)) config.celebration = style;
        if (!config.celebration) engine::Log::Warning("unknown celebration " + game.celebration + ": any is shown");
    }
    config.dealBasePath = engine::Files::Join(options.dataDir, ShuffleDatabase::FileName);
    config.adsAllowed = !game.noAds;
    if (!game.noAds) {
        // Before the table: the consent question is asked as the advertising manager is made.
        // The house advertisements are the desktop's network: they need no key of the player's,
        // though one in ads.json (another network's) still takes their place.
        auto& ads = scene.CreateObject("HouseAds");
        auto& house = ads.AddComponent<engine::HouseAds>();
        auto& consent = ads.AddComponent<engine::HouseConsent>();
        DressHouseAds(house, consent, config);
        config.adsSdk = &house;
        config.adsConsent = &consent;
        config.adsAppKey = ReadAdsAppKey(options.dataDir);
        if (config.adsAppKey.empty()) config.adsAppKey = engine::HouseAds::NetworkKey;
    }
    TableScene table = BuildTableScene(scene, config, &eventSystem);
    UILayout& layout = *table.layout;
    KlondikeController& controller = *table.controller;
    controller.mainCamera = &camera;
    layout.tableCamera = &camera;
    layout.backgroundSizer = background;
    AttachEffectsToCamera(scene, *table.effects, camera);

    auto& root = *table.canvasRoot;
    BuildTopBar(scene, root, layout, *table.winnable);
    DesktopControls keys;
    keys.events = &eventSystem;
    keys.cursor = table.cursor;
    background->botPanel = &BuildControls(scene, root, layout, controller, keys);
    AddCounterBadges(scene, background->botPanel->Object(), table);
    background->expandIcon = &BuildExpandIcon(scene, root);
    const WindowButtons answers = AddTableWindows(scene, table);
    keys.help = table.help;
    // The yes/no question draws over the titled one, which draws over the finish window.
    keys.mainAnswers = {answers.yes, answers.confirm, answers.finishNewGame};
    // A question with a single button closes with either key.
    keys.otherAnswers = {answers.no, answers.cancel, answers.yes};
    // The rate prompt comes after a new deal, under every other window.
    keys.mainAnswers.insert(keys.mainAnswers.end(), answers.rateAnswers.begin(), answers.rateAnswers.end());
    keys.otherAnswers.insert(keys.otherAnswers.end(), answers.rateOtherAnswers.begin(), answers.rateOtherAnswers.end());
    layout.loadingScreen = &BuildLoadingScreen(scene, root);

    // A scripted run reads its clock from the frames it has played, so it runs the same every time.
    scene.CreateObject("DesktopBindings").AddComponent<DesktopBindings>(options.FixedStep(), std::move(keys));
    RateGameDialog* ratePrompt = table.ratePrompt;
    HintCountForAds* hints = table.hints;
    CardCursor* cursor = table.cursor;
    TableWindow* help = table.help;
    desktop.dumpHook = [&controller, &camera, &scene, &eventSystem, ratePrompt, hints, cursor, help] {
        nlohmann::json dump = DumpTable(controller, camera);
        dump["cursor"] = DumpCursor(*cursor, controller);
        dump["helpOpen"] = help->IsOpen();
        // Where the keys go: a window on top, a focused control, or the table.
        const engine::Selectable* focused = engine::Selectable::Focused();
        dump["keyboardFocus"] = engine::KeyboardNavigator::TopScope(scene) ? "window"
                                : focused                                   ? focused->Object().Name()
                                                                            : "table";
        dump["canvas"] = DumpCanvas(scene, eventSystem);
        dump["ratePrompt"] = {{"isRated", ratePrompt->rateGameData.isRated},
                              {"rejectedAmount", ratePrompt->rateGameData.rejectedAmount},
                              {"gamesPlayedAfterRated", ratePrompt->rateGameData.gamesPlayedAfterRated},
                              {"shownThisSession", ratePrompt->dialogShownThisSession},
                              {"adsEnabled", AdsManager::AdsEnabled()}};
        dump["allowances"] = {{"hints", hints->HintsRemaining()}, {"undos", PlayerController::UndosRemaining()}};
        return dump;
    };
}

}  // namespace app
