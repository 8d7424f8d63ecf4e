#pragma once
// The settings component: owns the one current SettingsData, keeps it in "settings.json" in the
// persistent data folder, and announces changes. It also runs the settings screen, whose code
// lives with the screens (screens/GameSettings_Screen.cpp): changes that alter the rules of the
// game in progress wait for the player's yes, because the controller answers them with a new
// game; the others apply at once.
#include <array>
#include <cassert>
#include <functional>
#include <span>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "settings/SettingsData.h"

namespace engine {
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine

namespace klondike {

struct GameConfig {
    int UndosForRewardedAd = 5;
    int UndoModForInterstitial = 0;
    bool CountersEnabled = false;
};

using SettingsChanged = engine::Event<>;

class ButtonSwitch;
class GameWindow;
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
    SettingsChanged AdsEnabledChanged;
    // After Load has read the file (or fallen back to the defaults).
    SettingsChanged Loaded;
    // Load has run: before that a save would write the defaults over the player's choices.
    bool IsLoaded() const { return _loaded; }
    // After SetConfig: what the scene allows may have changed (the counters follow the ads).
    SettingsChanged ConfigChanged;

    // The settings screen, set by the scene: the toggles by GameType and ScoreType value, each
    // set in one group, the switches, the language list, the volume bar and the window.
    std::array<engine::Toggle*, 3> deckTypeToggles{};
    std::array<engine::Toggle*, 2> scoreTypeToggles{};
    ButtonSwitch* btnTimerSwitch = nullptr;
    ButtonSwitch* btnTapMoveSwitch = nullptr;
    ButtonSwitch* btnHintSwitch = nullptr;
    ButtonSwitch* btnFinalAnimSwitch = nullptr;
    ButtonSwitch* btnBgAnimSwitch = nullptr;
    ButtonSwitch* btnThreeDecksSwitch = nullptr;
    ButtonSwitch* btnChangeOrientation = nullptr;
    ButtonSwitch* btnAdsSwitch = nullptr;
    ButtonSwitch* btnWinnableSwitch = nullptr;
    engine::Dropdown* languagesDropdown = nullptr;
    engine::Slider* soundScroll = nullptr;
    GameWindow* window = nullptr;
    // What the screen reaches beyond the settings, handed in by the scene: the controls' click
    // and the screen's rotation.
    std::function<void()> playClickSound;
    std::function<void(bool)> setRotationEnabled;
    // The hidden gesture: the changes of the orientation, win-animation and tap-move switches
    // during one opening that flip the developer mode when the screen closes.
    std::array<int, 3> developerModeCode{4, 2, 3};
    // Raised with the new developer mode after the gesture flipped it.
    engine::Event<bool> DeveloperModeChanged;

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }
    // Going to the background (a quit is the last time) saves what a still open window has
    // changed: its own save waits for it to close, which may never come.
    void OnApplicationPause(bool paused) override;
    void OnTimerEnabledChanged(bool value);
    void OnTapEnabledChanged(bool value);
    void OnHintEnabledChanged(bool value);
    void OnFinalEnabledChanged(bool value);
    void OnBgAnimEnabledChanged(bool value);
    void OnThreeDecksEnabledChanged(bool value);
    void OnOrientationEnabledChanged(bool value);
    void OnAdsEnabledChanged(bool value);
    void OnWinnableIndicatorChanged(bool value);
    void OnTypeChanged(bool value);
    void OnScoreTypeChanged(bool value);
    void LanguageChanged();
    // The scene binds it to the volume bar.
    void OnVolumeChanged();
    // The deal-mode controls follow the score rule: timed scoring plays three cards with at most
    // three passes, and neither can be changed under it.
    void ApplyDependentLayout();
    // Which toggle of the group of arr's first toggle is on, as its place in arr.
    static bool GetSelectedToggleId(std::span<engine::Toggle* const> arr, int& index);

    static GameSettings& Instance() {
        assert(_instance && "the scene has no GameSettings component");
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    const GameConfig& Config() const { return _config; }
    void SetConfig(const GameConfig& config) {
        _config = config;
        ConfigChanged.Raise();
    }

    engine::Task Load();
    // Reads the file into a new record that replaces Data; any fault gives the defaults.
    SettingsData ParseSettings(const std::string& path);
    // The record of a settings file's text, out-of-range choices put back to their defaults;
    // throws when the text is not such a record.
    static SettingsData FromText(const std::string& text);
    // Writes Data when it was modified.
    void Save();
    // Store a new value; the callback gets whether it changed.
    void TryToSetCardStyle(int index, const std::function<void(bool)>& callback);
    void TryToSetBg(int index, const std::function<void(bool)>& callback);
    void TryToSetCardBack(int index, const std::function<void(bool)>& callback);

    static bool RaiseEvent(SettingsChanged& e);
    // The key of the statistics pages: "Win" under timed scoring, else the deal mode's name.
    static std::string TypePrefix();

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
    void EnableListeners();
    void DisableListeners();
    std::array<ButtonSwitch*, 9> Switches() const;
    void Click() const;
    // Asks before a change that starts a new game; after a yes the screen closes.
    void Confirm(std::function<void()> yes, std::function<void()> no);

    GameConfig _config;
    float _soundOffThrees = 0.1f;
    bool _shown = false;
    int _screenRotationCounter = 0;
    int _finalAnimationCounter = 0;
    int _moveByTappingCounter = 0;
    bool _loaded = false;
    static inline GameSettings* _instance = nullptr;
};

}  // namespace klondike
