/*
 * Creates the objects of the table and connects them. BuildTableScene makes the managers, the
 * layout with its canvas, the cards and the controller with its helpers, and returns pointers to
 * them in a TableScene. AddTableWindows takes that same TableScene later and puts the windows on
 * its canvas. Much of the wiring is done with callbacks and with pointers to events, set here
 * after both sides are known. The order of creation therefore matters: what needs the controller
 * is made after it, and the windows come last.
 */
#include "app/TableScene.h"

#include "app/CardTemplate.h"
#include "app/DealRecord.h"
#include "app/DialogBuilder.h"
#include "app/EffectTemplates.h"
#include "app/OpenWindows.h"
#include "app/RatePromptBuilder.h"
#include "effects/EffectsManager.h"
#include "app/TableWindow.h"
#include "app/ThemeBuilder.h"
#include "app/ScreenBuilders.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "services/AdsManager.h"
#include "services/HintCountForAds.h"
#include "effects/SoundManager.h"
#include "play/CardCursor.h"
#include "play/KlondikeController.h"
#include "play/WinnableView.h"
#include "progress/KlondikeStatistics.h"
#include "progress/BasicLog.h"
#include "progress/ServicesInit.h"
#include "table/CardAnimationSettings.h"
#include "table/CardGroup.h"
#include "table/CardManager.h"
#include "settings/GameSettings.h"
#include "lang/LocalizationManager.h"
#include "theme/ThemeManager.h"
#include "screens/ThemeSettings.h"
#include "ui/BooleanDialog.h"
#include "ui/OrientationHandler.h"
#include "ui/UILayout.h"

namespace klondike {
namespace {
// The callbacks stay with the advertising manager, which BuildTableScene creates before the
// controller.
AdsManager::Refs AdsRefs(const SceneConfig& config) {
    AdsManager::Refs refs;
    refs.sdk = config.adsSdk;
    refs.consent = config.adsConsent;
    refs.appKey = config.adsAppKey;
    // An advertisement covers the table: the cards hidden, no input, the clock stopped.
    refs.setTableShown = [](bool shown) {
        // The manager exists earlier than the controller, so a call in between must do nothing.
        if (!KlondikeController::HasInstance()) return;
        auto& controller = KlondikeController::Instance();
        controller.SetObjectsVisibility(shown);
        controller.SetEventsSystemEnabled(shown);
        if (shown)
            controller.ResumeGame();
        else
            controller.PauseGame();
    };
    refs.setRotationEnabled = [](bool enabled) { OrientationHandler::SetRotationEnabled(enabled); };
    // Known once the settings are read: until then nothing is asked and nothing shown.
    refs.switchedOn = false;
    return refs;
}

// Advertisements come when the run allows them and the player's switch is on; the counters of
// the allowances follow them, as without advertisements there is nothing for them to count to.
void FollowThePlayersAdsChoice(GameSettings& settings, AdsManager& ads, const SceneConfig& config) {
    // The settings and the manager are captured by reference, but the two config values by copy,
    // as `config` may be gone when an event arrives. The counters are worked out from that copy
    // and not from the current configuration: with counters on at the start, switching the
    // advertisements off clears them and switching them on again brings them back. Counters that
    // start off stay off.
    auto apply = [&settings, &ads, allowed = config.adsAllowed, game = config.gameConfig] {
        const bool on = allowed && settings.Data.AdsEnabled;
        GameConfig effective = game;
        effective.CountersEnabled = game.CountersEnabled && on;
        settings.SetConfig(effective);
        ads.SetAdsSwitchedOn(on);
    };
    // Nothing is applied at the time of subscribing. Until the settings report that they are
    // loaded, the configuration stays as the run gave it and the advertisements stay off.
    settings.Loaded.Subscribe(apply);
    settings.AdsEnabledChanged.Subscribe(apply);
}
}  // namespace

// The pointers in the result refer to components made in the scene, so they must not be used once
// their objects are gone. Bars and controls can be put on the canvas between this call and
// AddTableWindows.
TableScene BuildTableScene(engine::Scene& scene, const SceneConfig& config, engine::Component* eventSystem) {
    TableScene t;
    auto& managers = scene.CreateObject("managers");

    auto& anim = managers.AddComponent<CardAnimationSettings>();
    anim._SelectedScale = config.selectedScale;
    anim._SelectDuration = config.selectDuration;
    anim._CardMoveDuration = config.cardMoveDuration;
    anim._CardRotateDuration = config.cardRotateDuration;
    anim._CardGroupDelay = config.cardGroupDelay;
    anim._FailShakeDuration = config.failShakeDuration;
    anim._ShakeDistanceThres = config.shakeDistanceThres;
    anim._ShakeStrength = config.shakeStrength;
    anim._SuccessDuration = config.successDuration;
    anim._GlowDuration = config.glowDuration;

    t.settings = &managers.AddComponent<GameSettings>();
    // The run's own configuration, in force until FollowThePlayersAdsChoice replaces it with one
    // that takes the player's switch into account.
    t.settings->SetConfig(config.gameConfig);
    t.localization = &managers.AddComponent<LocalizationManager>();
    t.theme = &managers.AddComponent<ThemeManager>();
    t.sound = &managers.AddComponent<SoundManager>(SoundManager::AdEvents{&AdsManager::AdStarted, &AdsManager::AdFinished});
    for (const std::string& path : config.bgSounds) t.sound->bgSounds.push_back(engine::AudioClip::Load(path));
    // Makes a new child object with its own audio source at each call; nothing is created here
    // yet.
    t.sound->soundSourceTemplate = [](engine::Scene& s, engine::GameObject& parent) -> engine::AudioSource& {
        return s.CreateObject("SoundSource", &parent).AddComponent<engine::AudioSource>();
    };
    // Set on the class and not on one group, so it serves all card groups and replaces a function
    // set before.
    CardGroup::playSound = [](SoundId id, float volume, float pitch) { PlaySound(id, volume, pitch); };
    t.ads = &managers.AddComponent<AdsManager>(AdsRefs(config));
    // Has to be subscribed before the settings report that they are loaded, or the player's choice
    // would be missed until the next change.
    FollowThePlayersAdsChoice(*t.settings, *t.ads, config);
    t.adsAllowed = config.adsAllowed;
    t.messages = &managers.AddComponent<BasicLog>();
    t.messages->isWorking = config.logMessages;
    t.statistics = &managers.AddComponent<KlondikeStatistics>();
    // Set here because the log is created after the settings.
    t.settings->msgHandler = t.messages;

    auto& ui = scene.CreateObject("layout");
    t.layout = &ui.AddComponent<UILayout>();
    auto& root = scene.CreateObject("Canvas");
    t.layout->canvas = &root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    // The canvas units of the windows' sizes refer to this resolution: the settings' box of 1000
    // by 1630 leaves 40 units free on either side in portrait.
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;
    t.canvasRoot = &root;

    auto& cardSet = scene.CreateObject("cards");
    t.cards = &cardSet.AddComponent<CardManager>();
    t.cards->cardTemplate = MakeCardObject;
    t.cards->forcedFirstDeal = config.firstDeal;
    t.cards->forcedFirstDealId = config.firstDealId;
    t.galleryFactory = config.galleryFactory;
    t.cards->databasePath = config.dealBasePath;
    ConnectDealToPlayerRecord(*t.cards);
    // These events belong to the class, so their addresses can be taken although the picker is
    // built later, in AddTableWindows.
    t.cards->pickerEvents = {&ThemeSettings::CardBackChanged, &ThemeSettings::CardStyleChanged};

    // The remote configuration starts on its own first frame; the controller's start-up waits
    // for the tuning it brings.
    scene.CreateObject("services").AddComponent<ServicesInit>();

    auto& game = scene.CreateObject("game");
    KlondikeController::Refs refs;
    refs.msgHandler = t.messages;
    refs.statManager = t.statistics;
    refs.shuffleManager = t.cards;
    refs.eventSystem = eventSystem;
    refs.testState = config.testState;
    refs.stateManagerFactory = config.stateManagerFactory;
    // Created after the log, the statistics and the card manager it is handed. The cursor and the
    // winnable check below take the controller in their constructors and so must follow it.
    t.controller = &game.AddComponent<KlondikeController>(std::move(refs));
    t.cursor = &game.AddComponent<CardCursor>(*t.controller);
    t.winnable = &game.AddComponent<WinnableCheck>(*t.controller);
    // A quiet answer brings up no message here; it can still be read from the check, as
    // DumpWinnable does.
    t.winnable->OnAnswer.Subscribe([](const WinnableAnswer& answer, bool quiet) {
        if (!quiet) ShowWinnableAnswer(answer);
    });

    t.effects = &BuildEffectsManager(scene, config);
    // Captures the controller's pointer and not `t`, which is a local of this function. The
    // foundations are looked up at each call, so the effects do not keep old slots.
    t.effects->foundations = [controller = t.controller] {
        const auto& f = controller->Foundation();
        return std::array<Slot*, 4>{f[0], f[1], f[2], f[3]};
    };
    t.effects->isLandscape = [] { return UILayout::Instance().LayoutType() == CardLayout::Horizontal; };
    t.effects->setRotationEnabled = [](bool on) { OrientationHandler::SetRotationEnabled(on); };

    t.hints = &managers.AddComponent<HintCountForAds>(config.maxHints);
    // Points into the controller, which is why this component comes last although it sits with the
    // managers.
    t.hints->onShowHintPlayerRequest = &t.controller->OnShowHintPlayerRequest;
    return t;
}

WindowButtons AddTableWindows(engine::Scene& scene, TableScene& table) {
    // Last on the canvas, so that the windows draw over the bars and controls; the questions
    // last of all, as the screens ask them too.
    BuildThemeWindows(scene, table);
    BuildSettingsScreen(scene, table);
    BuildStatisticsWindow(scene, table);
    BuildDebugPanel(scene, table);
    // Must stay before the picker's check below, which copies table.help at the moment it is made;
    // a window built later would not be noticed by it.
    BuildHelpWindow(scene, table);
    // Its windows are likewise copied into the picker's check, and its buttons go into the result
    // at the end.
    const RatePrompt rate = BuildRatePrompt(scene, table);
    table.ratePrompt = rate.dialog;
    // A picture dropped while another window stands over the table is not the picker's.
    if (ThemeSettings* picker = table.layout->themeSettings)
        picker->otherWindowOpen = [layout = table.layout, like = rate.likeWindow, ask = rate.rateWindow, help = table.help] {
            return WindowOverTableOpen(*layout) || like->IsOpen() || ask->IsOpen() || help->IsOpen();
        };
    WindowButtons buttons = BuildDialogs(scene, *table.canvasRoot, *table.layout);
    // The answers of both prompts in matching order, the liking question first and the rating
    // second, for yes here and for no below.
    buttons.rateAnswers = {rate.likeYes, rate.rateYes};
    buttons.rateOtherAnswers = {rate.likeNo, rate.rateNo};
    return buttons;
}

}  // namespace klondike
