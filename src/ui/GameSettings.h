#pragma once
// The settings component: owns the one current SettingsData and announces changes.
// Reading and writing "settings.json" comes with the settings store; until then Load keeps the
// record as it is and Save only clears the modified mark.
#include <cassert>
#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"
#include "ui/SettingsData.h"

namespace klondike {

struct GameConfig {
    int UndosForRewardedAd = 5;
    int UndoModForInterstitial = 0;
    bool CountersEnabled = false;
};

using SettingsChanged = engine::Event<>;

class GameSettings : public engine::Component {
public:
    SettingsData Data;
    bool Modified = false;

    SettingsChanged DeckTypeChanged;
    SettingsChanged ScoreTypeChanged;
    SettingsChanged TimerEnableChanged;
    SettingsChanged ThreeDecksEnabledChanged;
    SettingsChanged TapMoveEnabledChanged;
    SettingsChanged HintsEnabledChanged;
    SettingsChanged FinalAnimEnabledChanged;
    SettingsChanged BgAnimEnabledChanged;
    SettingsChanged BackgroundSelected;
    SettingsChanged CardStyleSelected;

    static GameSettings& Instance() {
        assert(_instance && "the scene has no GameSettings component");
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    const GameConfig& Config() const { return _config; }
    void SetConfig(const GameConfig& config) { _config = config; }

    engine::Task Load();
    void Save() { Modified = false; }
    // Stores a card back index and marks the record modified; the callback gets whether it changed.
    void TryToSetCardBack(int index, const std::function<void(bool)>& callback);

    void Awake() override {
        if (!_instance) _instance = this;
    }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    GameConfig _config;
    static inline GameSettings* _instance = nullptr;
};

}  // namespace klondike
