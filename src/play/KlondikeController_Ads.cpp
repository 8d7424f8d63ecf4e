// When an interstitial comes before a new game or after the restart question.
#include "play/Constants.h"
#include "play/KlondikeController.h"
#include "progress/PlayerController.h"
#include "services/AdsManager.h"
#include "ui/OrientationHandler.h"

namespace klondike {

bool KlondikeController::MustShowAdsWithCase(AdsCase adsCase) const {
    switch (adsCase) {
        case AdsCase::Restart:
            return PlayerController::RestartCountPerSession % Constants::Ads::RestartAdsInterval == 0;
        case AdsCase::EndGame:
            // No game has ended yet in this run: nothing to come after.
            return PlayerController::GameEndCountPerSession > 0 &&
                   PlayerController::GameEndCountPerSession % Constants::Ads::EndgameAdsInterval == 0;
        case AdsCase::None:
        case AdsCase::Undo:
            break;
    }
    return false;
}

void KlondikeController::CheckAndShowAds(const std::function<void(bool)>& callback, AdsCase adsCase) {
    if (!MustShowAdsWithCase(adsCase) || !AdsManager::HasInstance()) {
        if (callback) callback(false);
        return;
    }
    OrientationHandler::SetRotationEnabled(false);
    const char* placement = adsCase == AdsCase::Restart ? "resetGame" : adsCase == AdsCase::EndGame ? "endGame" : "none";
    AdsManager::Instance().ShowAd(AdsManager::AdType::Interstitial, placement, callback, 0.2f);
}

}  // namespace klondike
