#include "services/HintCountForAds.h"

#include <algorithm>

#include "platform/store/KeyValueStore.h"
#include "services/AdsManager.h"
#include "settings/GameSettings.h"

namespace klondike {

HintCountForAds::HintCountForAds(int maxHints) : _maxHints(maxHints) {}

bool HintCountForAds::CountersEnabled() { return GameSettings::Instance().Config().CountersEnabled; }

void HintCountForAds::Awake() {
    // A stored count outside the allowance (an edited or damaged store) is brought back into
    // it, so that a negative count cannot stop the allowance from ever asking again.
    const int stored = engine::KeyValueStore::Instance().GetInt(PLAYER_PREFS_KEY, _maxHints);
    _hintsRemaining = std::clamp(stored, 0, _maxHints);
}

void HintCountForAds::Start() {
    // Counters may be switched on or off later (with the player's advertisements), so whether a
    // hint counts is asked at each request.
    if (onShowHintPlayerRequest)
        onShowHintPlayerRequest->Subscribe([this] {
            if (CountersEnabled()) HandleHintShow();
        }, this);
}

void HintCountForAds::OnDestroy() {
    // A scene that goes calls every OnDestroy before it frees any component.
    if (onShowHintPlayerRequest) onShowHintPlayerRequest->UnsubscribeOwner(this);
}

void HintCountForAds::SetHintsRemaining(int value) {
    _hintsRemaining = value;
    OnRemainingHintCountChange.Raise(value);
    engine::KeyValueStore::Instance().SetInt(PLAYER_PREFS_KEY, value);
}

void HintCountForAds::HandleHintShow() {
    if (_hintsRemaining != 0) {
        SetHintsRemaining(_hintsRemaining - 1);
        return;
    }
    if (!AdsManager::HasInstance()) return;
    auto& ads = AdsManager::Instance();
    ads.SetRotationEnabled(false);
    ads.ShowAd(AdsManager::AdType::Rewarded, "hintAds", [this](bool success) { HandleAdOver(success); }, 0);
}

void HintCountForAds::HandleAdOver(bool success) {
    if (AdsManager::HasInstance()) AdsManager::Instance().SetRotationEnabled(GameSettings::Instance().Data.ChangeOrient);
    if (success) SetHintsRemaining(_maxHints);
}

void HintCountForAds::ResetCount() { SetHintsRemaining(_maxHints); }

}  // namespace klondike
