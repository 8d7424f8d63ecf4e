#pragma once
// The settings component: owns the one current SettingsData, keeps it in "settings.json" in the
// persistent data folder, and announces changes.
#include <cassert>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "settings/SettingsData.h"

namespace klondike {

struct GameConfig {
    int UndosForRewardedAd = 5;
    int UndoModForInterstitial = 0;
    bool CountersEnabled = false;
};

using SettingsChanged = engine::Event<>;

class MessageHandler;

class GameSettings : public engine::Component {
public:
    SettingsData Data;
    bool Modified = false;
    // The game's developer log, which hears of every save; set by the scene.
    MessageHandler* msgHandler = nullptr;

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
    // Reads the file into a new record that replaces Data; any fault gives the defaults.
    SettingsData ParseSettings(const std::string& path);
    // Writes Data when it was modified.
    void Save();
    // Store a new value; the callback gets whether it changed.
    void TryToSetCardStyle(int index, const std::function<void(bool)>& callback);
    void TryToSetBg(int index, const std::function<void(bool)>& callback);
    void TryToSetCardBack(int index, const std::function<void(bool)>& callback);

    static bool RaiseEvent(SettingsChanged& e);
    // The key of the statistics pages: "Win" under timed scoring, else the deal mode's name.
    static std::string TypePrefix();
    static std::string BoolToOnOffStr(bool arg);

    static std::string Serialise(const SettingsData& data);
    static constexpr const char* FileName = "settings.json";
    // Far above any settings record; a larger file is not read.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    std::string SettingsPath() const;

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
