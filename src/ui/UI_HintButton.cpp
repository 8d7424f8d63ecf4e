#include "ui/UI_HintButton.h"

#include "platform/scene/GameObject.h"
#include "services/HintCountForAds.h"
#include "ui/CounterDisplay.h"

namespace klondike {

bool UI_HintButton::CountersEnabled() { return CountersOn(); }

void UI_HintButton::Start() {
    _started = true;
    // Counters come and go with the player's advertisements.
    _configChanged = &GameSettings::Instance().ConfigChanged;
    _configChanged->Subscribe([this] { Refresh(); }, this);
    Refresh();
}

void UI_HintButton::Refresh() {
    const bool on = CountersEnabled();
    if (_hintCounterObject) _hintCounterObject->SetActive(on);
    if (on)
        Listen();
    else
        StopListening();
}

void UI_HintButton::OnEnable() {
    // Back on screen (the bottom panel slid in again): missed changes are caught up at once.
    if (_started && CountersEnabled()) Listen();
}

void UI_HintButton::OnDisable() { StopListening(); }

// A scene that goes calls every OnDestroy before it frees any component, so the allowance is
// still there even when it went first.
void UI_HintButton::OnDestroy() {
    StopListening();
    if (_configChanged) _configChanged->UnsubscribeOwner(this);
}

void UI_HintButton::StopListening() {
    if (_hintCounter) _hintCounter->OnRemainingHintCountChange.UnsubscribeOwner(this);
}

void UI_HintButton::Listen() {
    if (!_hintCounter) return;
    StopListening();
    _hintCounter->OnRemainingHintCountChange.Subscribe([this](int count) { UpdateHintDisplay(count); }, this);
    UpdateHintDisplay(_hintCounter->HintsRemaining());
}

void UI_HintButton::UpdateHintDisplay(int hintCount) {
    ShowCount(_remainingHintsText, _hintImage, hintCount, _hintNormal, _hintAd);
}

}  // namespace klondike
