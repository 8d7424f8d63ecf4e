// The settings screen of GameSettings.
#include <cmath>

#include "lang/LocalizationManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "screens/ButtonSwitch.h"
#include "screens/GameWindow.h"
#include "settings/GameSettings.h"

namespace klondike {

// DisableListeners and LanguageChanged walk this list. A switch added to the screen but not here
// would keep its subscription after Hide and its old caption after a change of language. Entries
// may be null.
std::array<ButtonSwitch*, 9> GameSettings::Switches() const {
    return {btnTimerSwitch,  btnTapMoveSwitch,    btnHintSwitch,        btnFinalAnimSwitch,
            btnBgAnimSwitch, btnThreeDecksSwitch, btnChangeOrientation, btnAdsSwitch,
            btnWinnableSwitch};
}

void GameSettings::Click() const {
    if (playClickSound) playClickSound();
}

// The controls take their values from Data before EnableListeners runs, so filling them in cannot
// come back as changes made by the player.
void GameSettings::Show() {
    if (_shown) return;
    // The three-decks switch is not in this list because its state depends on the scoring;
    // ApplyDependentLayout sets it below.
    const std::pair<ButtonSwitch*, bool> switches[] = {
        {btnTimerSwitch, Data.TimerEnabled},   {btnTapMoveSwitch, Data.TapMoveEnabled},
        {btnHintSwitch, Data.HintsEnabled},    {btnFinalAnimSwitch, Data.FinalAnimEnabled},
        {btnBgAnimSwitch, Data.BgAnimEnabled}, {btnChangeOrientation, Data.ChangeOrient},
        {btnAdsSwitch, Data.AdsEnabled},       {btnWinnableSwitch, Data.WinnableIndicator}};
    for (auto [control, value] : switches)
        if (control) control->SetState(value);
    // The enum's value is the position in the array, so the toggles must stand in the order of
    // ScoreType.
    if (auto* t = scoreTypeToggles[static_cast<std::size_t>(Data.ScoreType)]) t->SetIsOn(true, false);
    if (soundScroll) soundScroll->SetValue(static_cast<float>(Data.Volume), false);
    if (languagesDropdown) {
        // Show runs at each opening, so the old options are cleared first or the captions would
        // pile up. They keep the order of AvailableLanguages, because LanguageChanged uses the
        // chosen position as an index into that same list.
        languagesDropdown->ClearOptions();
        std::vector<std::string> captions;
        for (const auto& [name, caption] : LocalizationManager::AvailableLanguages()) captions.push_back(caption);
        languagesDropdown->AddOptions(captions);
        languagesDropdown->SetValue(LocalizationManager::CurrentLangId(), false);
        languagesDropdown->RefreshShownValue();
    }
    ApplyDependentLayout();
    EnableListeners();
    if (window) window->Open();
    _shown = true;
}

void GameSettings::Hide() {
    if (!_shown) return;
    // The three counts must match the code exactly; one flip too many misses it. The same sequence
    // turns the debug menu on and, at a later closing, off again.
    if (_screenRotationCounter == developerModeCode[0] && _finalAnimationCounter == developerModeCode[1] &&
        _moveByTappingCounter == developerModeCode[2]) {
        const bool on = !PlayerController::DebugMenuEnabled();
        PlayerController::SetDebugMenuEnabled(on);
        DeveloperModeChanged.Raise(on);
    }
    // Cleared at each closing, so flips from separate visits to the screen do not add up.
    _screenRotationCounter = _finalAnimationCounter = _moveByTappingCounter = 0;
    DisableListeners();
    if (window) window->Close();
    Save();
    _shown = false;
}

// Each subscription names this object as its owner, which is how DisableListeners finds them all
// again without keeping handles.
void GameSettings::EnableListeners() {
    using Handler = void (GameSettings::*)(bool);
    const std::pair<ButtonSwitch*, Handler> switches[] = {
        {btnTimerSwitch, &GameSettings::OnTimerEnabledChanged},
        {btnTapMoveSwitch, &GameSettings::OnTapEnabledChanged},
        {btnHintSwitch, &GameSettings::OnHintEnabledChanged},
        {btnFinalAnimSwitch, &GameSettings::OnFinalEnabledChanged},
        {btnBgAnimSwitch, &GameSettings::OnBgAnimEnabledChanged},
        {btnThreeDecksSwitch, &GameSettings::OnThreeDecksEnabledChanged},
        {btnChangeOrientation, &GameSettings::OnOrientationEnabledChanged},
        {btnAdsSwitch, &GameSettings::OnAdsEnabledChanged},
        {btnWinnableSwitch, &GameSettings::OnWinnableIndicatorChanged}};
    for (const auto& [control, handler] : switches) {
        // A copy of its own for the lambda: not every compiler of ours captures a structured binding.
        const Handler method = handler;
        if (control) control->StateChanged.Subscribe([this, method](bool v) { (this->*method)(v); }, this);
    }
    if (languagesDropdown) languagesDropdown->onValueChanged.Subscribe([this](int) { LanguageChanged(); }, this);
    for (auto* t : scoreTypeToggles)
        if (t) t->onValueChanged.Subscribe([this](bool v) { OnScoreTypeChanged(v); }, this);
    for (auto* t : deckTypeToggles)
        if (t) t->onValueChanged.Subscribe([this](bool v) { OnTypeChanged(v); }, this);
}

// Must undo everything EnableListeners subscribes. Anything left over would be joined by a second
// subscription at the next Show, and its handler would then run twice for one change.
void GameSettings::DisableListeners() {
    for (auto* control : Switches())
        if (control) control->StateChanged.UnsubscribeOwner(this);
    if (languagesDropdown) languagesDropdown->onValueChanged.UnsubscribeOwner(this);
    for (auto* t : scoreTypeToggles)
        if (t) t->onValueChanged.UnsubscribeOwner(this);
    for (auto* t : deckTypeToggles)
        if (t) t->onValueChanged.UnsubscribeOwner(this);
}

// Brings the deck controls in line with the score type. Windows scoring allows just ThreeOnThree
// with three flips, so the controls are locked and Data itself is overwritten; leaving that
// scoring unlocks them but does not bring back the earlier deck choice.
void GameSettings::ApplyDependentLayout() {
    const bool timed = Data.ScoreType == klondike::ScoreType::Windows;
    for (auto* t : deckTypeToggles) {
        if (!t) continue;
        t->interactable = !timed;
        t->SetIsOn(false, false);
    }
    if (btnThreeDecksSwitch) btnThreeDecksSwitch->SetActive(!timed);
    // This comes before the two lines that show Data in the controls, so that they display the
    // forced values.
    if (timed) {
        Data.DeckType = GameType::ThreeOnThree;
        Data.ThreeFlips = true;
    }
    if (auto* t = deckTypeToggles[static_cast<std::size_t>(Data.DeckType)]) t->SetIsOn(true, false);
    if (btnThreeDecksSwitch) btnThreeDecksSwitch->SetState(Data.ThreeFlips);
}

// Finds the position in arr of the toggle that is on in the first toggle's group: if the third is
// on, index becomes 2. On failure index is 0, which is also a valid position, so callers must test
// the result. A find also plays the click sound.
bool GameSettings::GetSelectedToggleId(std::span<engine::Toggle* const> arr, int& index) {
    index = 0;
    if (arr.empty() || !arr.front() || !arr.front()->Group()) return false;
    engine::Toggle* on = arr.front()->Group()->ActiveToggle();
    for (std::size_t i = 0; on && i < arr.size(); ++i) {
        if (arr[i] != on) continue;
        index = static_cast<int>(i);
        if (HasInstance()) Instance().Click();
        return true;
    }
    return false;
}

// Asks before a change that affects the game. The control has already moved by then, so `no` has
// to put it back, while `yes` stores the new value. The callbacks are moved into the answer's
// closure because the answer may come after this call has returned.
void GameSettings::Confirm(std::function<void()> yes, std::function<void()> no) {
    if (!window) return;
    window->Ask(LocalizationManager::GetText("deckChangedQuestion"),
                [this, yes = std::move(yes), no = std::move(no)](bool answer) {
                    if (!answer) {
                        no();
                        return;
                    }
                    // The order matters: Hide saves the settings, so the new value and Modified
                    // must be in place first.
                    yes();
                    Modified = true;
                    Hide();
                });
}

void GameSettings::OnTimerEnabledChanged(bool value) {
    Confirm(
        [this, value] {
            Data.TimerEnabled = value;
            TimerEnableChanged.Raise();
        },
        [this, value] {
            // SetState raises no event, so putting the switch back does not ask the question
            // again.
            if (btnTimerSwitch) btnTimerSwitch->SetState(!value);
        });
}

void GameSettings::OnThreeDecksEnabledChanged(bool value) {
    // Nothing to confirm when the switch already agrees with the stored rule.
    if (value == Data.ThreeFlips) return;
    Confirm(
        [this, value] {
            PlayerRating::SetPlayerStage(1);
            Data.ThreeFlips = value;
            ThreeDecksEnabledChanged.Raise();
        },
        [this, value] {
            if (btnThreeDecksSwitch) btnThreeDecksSwitch->SetState(!value);
        });
}

// A toggle going off also reports here, with false, and is ignored; so is picking the type already
// in use. With type 0 stored and the third toggle tapped, index is 2: yes stores GameType 2, no
// turns toggle 0 back on.
void GameSettings::OnTypeChanged(bool value) {
    int index = 0;
    if (!value || !GetSelectedToggleId(deckTypeToggles, index) || index == static_cast<int>(Data.DeckType)) return;
    Confirm(
        [this, index] {
            PlayerRating::SetPlayerStage(1);
            Data.DeckType = static_cast<GameType>(index);
            DeckTypeChanged.Raise();
        },
        [this] {
            if (auto* t = deckTypeToggles[static_cast<std::size_t>(Data.DeckType)]) t->SetIsOn(true, false);
        });
}

void GameSettings::OnScoreTypeChanged(bool value) {
    int index = 0;
    if (!value || !GetSelectedToggleId(scoreTypeToggles, index) || index == static_cast<int>(Data.ScoreType)) return;
    Confirm(
        [this, index] {
            Data.ScoreType = static_cast<klondike::ScoreType>(index);
            // Runs before the event, so that listeners to ScoreTypeChanged already find the deck
            // type and flips that the new scoring forces.
            ApplyDependentLayout();
            ScoreTypeChanged.Raise();
        },
        [this] {
            if (auto* t = scoreTypeToggles[static_cast<std::size_t>(Data.ScoreType)]) t->SetIsOn(true, false);
        });
}

void GameSettings::OnTapEnabledChanged(bool value) {
    // Counts flips in either direction; Hide compares the count with the developer code.
    _moveByTappingCounter += 1;
    Data.TapMoveEnabled = value;
    TapMoveEnabledChanged.Raise();
    Modified = true;
}

void GameSettings::OnAdsEnabledChanged(bool value) {
    Data.AdsEnabled = value;
    AdsEnabledChanged.Raise();
    Modified = true;
}

void GameSettings::OnHintEnabledChanged(bool value) {
    Data.HintsEnabled = value;
    HintsEnabledChanged.Raise();
    Modified = true;
}

void GameSettings::OnFinalEnabledChanged(bool value) {
    _finalAnimationCounter += 1;
    Data.FinalAnimEnabled = value;
    FinalAnimEnabledChanged.Raise();
    Modified = true;
}

void GameSettings::OnBgAnimEnabledChanged(bool value) {
    Data.BgAnimEnabled = value;
    BgAnimEnabledChanged.Raise();
    Modified = true;
}

// The rotation setting is applied at once through the callback, and the flip counts towards the
// developer code.
void GameSettings::OnOrientationEnabledChanged(bool value) {
    _screenRotationCounter += 1;
    if (setRotationEnabled) setRotationEnabled(value);
    Data.ChangeOrient = value;
    Modified = true;
}

void GameSettings::OnWinnableIndicatorChanged(bool value) {
    Data.WinnableIndicator = value;
    Modified = true;
}

// Rounding example: 0.1f times 10000 is about 1000.00001, which rounds to 1000 and is stored as
// 0.1. Unlike the switches, which wait for Hide, the volume is saved on each change.
void GameSettings::OnVolumeChanged() {
    if (!soundScroll) return;
    const float value = soundScroll->Value();
    // The bar works in single precision; four decimals keep the file free of its binary tail
    // (0.1f would be written 0.10000000149011612).
    Data.Volume = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    // The comparison is strict and uses the unrounded value: a bar standing exactly at the
    // threshold counts as sound off.
    Data.SoundEnabled = value > _soundOffThrees;
    Modified = true;
    Save();
}

void GameSettings::LanguageChanged() {
    if (!languagesDropdown) return;
    const auto& languages = LocalizationManager::AvailableLanguages();
    const int index = languagesDropdown->Value();
    // The position comes from the control, so it is checked before it indexes the list. The pair's
    // first part is what gets stored and loaded; the second is the caption shown in the dropdown.
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    Modified = true;
    Click();
    Data.Language = languages[static_cast<std::size_t>(index)].first;
    StartTask(LocalizationManager::ReadLangXml(Data.Language));
    for (auto* control : Switches())
        if (control) control->UpdateLabel();
}

}  // namespace klondike
