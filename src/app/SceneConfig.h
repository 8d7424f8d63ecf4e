#pragma once
// Every value that the scene sets on its components, in one place: animation timings, the
// controller's switches and the counters of the game configuration.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/FinalAnimation.h"
#include "platform/scene/Scene.h"
#include "progress/StateManager.h"
#include "settings/GameSettings.h"

namespace engine {
class AdsSdk;
class ConsentService;
class GalleryPicker;
}

namespace klondike {

class KlondikeController;

using GalleryFactory = std::function<engine::GalleryPicker&(engine::Scene&, engine::GameObject& canvasRoot)>;

struct SceneConfig {
    // Card animation timings (the fallbacks of CardAnimationSettings are the same values).
    float selectedScale = 1.1f;
    float selectDuration = 0.3f;
    float cardMoveDuration = 0.15f;
    float cardRotateDuration = 0.05f;
    float cardGroupDelay = 0.1f;
    float failShakeDuration = 0.5f;
    float shakeDistanceThres = 0.1f;
    float shakeStrength = 0.2f;
    float successDuration = 0.7f;
    float glowDuration = 0.1f;

    // The looping sounds of the celebrations, by background sound id.
    std::vector<std::string> bgSounds = {"sounds/background/bubbleBg.wav", "sounds/background/fireworks.wav",
                                         "sounds/background/applause.wav"};
    // The foundations' effect, and the one win celebration to show (none: a random one per win).
    EffectStyle slotEffectStyle = EffectStyle::Dust;
    std::optional<FinalEffectStyle> celebration;

    // The controller's debug start-up that copies a packaged saved game; off in normal use.
    bool testState = false;
    // The developer log writes to the engine's log.
    bool logMessages = true;
    // Five undos, the third of them after an interstitial, then a rewarded video for five more;
    // the counters shown on the controls.
    GameConfig gameConfig{5, 3, true};
    // The hint allowance when full.
    int maxHints = 20;

    // The advertising SDK and the consent service (none: no advertisement and no question) and
    // the app's key at the SDK, read from the player's configuration, never built in.
    engine::AdsSdk* adsSdk = nullptr;
    engine::ConsentService* adsConsent = nullptr;
    std::string adsAppKey;
    // False when the run has advertisements off whatever the settings say (--no-ads). With them
    // off, by this or by the settings' switch, no question is asked, the counters are hidden and
    // hints and undos come without any advertisement.
    bool adsAllowed = true;

    // Tests put a fake saved game here; empty means the JSON saved game.
    std::function<std::unique_ptr<StateManager>(SavedTable&)> stateManagerFactory;
    // Tests put a fake picture picker here; empty means the desktop's file browser.
    GalleryFactory galleryFactory;
    // A deal given on the command line for the first game (52 card indexes in deal order).
    std::optional<std::vector<int>> firstDeal;
    std::optional<int> firstDealId;  // or the deal of the base with this Id
    // The file of the deal base; empty keeps the base in memory (tests).
    std::string dealBasePath;
};

}  // namespace klondike
