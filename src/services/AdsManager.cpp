/*
 * Shows advertisements on request and carries the player's consent to the SDK. ShowAd starts the
 * Showing task, which hides the table and waits on _isShowingAd while the SDK's notifications set
 * and clear that flag. The task and the notifications share the request's completion, and
 * whichever reaches it first empties it. Awake registers the instance and begins the consent
 * exchange; Init separately connects and initialises the SDK, and without an initialised SDK
 * requests end with false.
 */
#include "services/AdsManager.h"

#include <cassert>

#include "platform/system/Log.h"
#include "progress/PlayerController.h"
#include "services/AnalyticsController.h"

namespace klondike {
namespace {
constexpr const char* NotLoaded = "adNotLoaded";

engine::AdFormat FormatOf(AdsManager::AdType type) {
    return type == AdsManager::AdType::Rewarded ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
}

const char* ConsentName(engine::ConsentStatus status) {
    return status == engine::ConsentStatus::Personalized ? "PERSONALIZED" : "NON_PERSONALIZED";
}

const char* UpdateFailure(int code) {
    switch (code) {
        case 1: return "the consent SDK failed inside";
        case 2: return "the network could not be reached";
        case 3: return "the consent SDK was used out of order";
        default: return "no reason was given";
    }
}
}  // namespace

AdsManager::AdsManager(Refs refs)
    : appKey(std::move(refs.appKey)),
      _sdk(refs.sdk),
      _consent(refs.consent),
      _setTableShown(std::move(refs.setTableShown)),
      _setRotationEnabled(std::move(refs.setRotationEnabled)),
      _switchedOn(refs.switchedOn) {}

AdsManager::~AdsManager() = default;

AdsManager& AdsManager::Instance() {
    // Callers that may run before Awake or after OnDestroy should ask HasInstance first.
    assert(_instance && "the scene has no AdsManager");
    return *_instance;
}

void AdsManager::Awake() {
    _instance = this;
    if (!_consent) return;
    // The listener is set before the request, so even an immediate answer is heard.
    _consent->SetListener(this);
    _consent->RequestConsentInfoUpdate(appKey);
    LoadConsentForm();
}

void AdsManager::OnDestroy() {
    // Both services were given a plain pointer to this object, so it is withdrawn before the
    // object goes.
    if (_consent) _consent->SetListener(nullptr);
    if (_sdk) _sdk->SetListener(nullptr);
    // A manager that has since taken over as the instance is left in place.
    if (_instance == this) _instance = nullptr;
}

void AdsManager::Init() {
    _isShowingAd = false;
    // A key of any length but AppKeyLength leaves the SDK untouched here.
    if (appKey.size() != AppKeyLength || !_sdk) return;
    _sdk->SetListener(this);
    _sdk->SetVerboseLogging(PlayerController::DebugMenuEnabled());
    // The SDK starts with the consent the player actually gave; none yet counts as a refusal
    // until the question is answered.
    const bool personalized = _consent && _consent->Consent() == engine::ConsentStatus::Personalized;
    _sdk->Initialize(appKey, personalized);
}

bool AdsManager::IsLoaded(AdType adType) const { return _sdk && _sdk->IsInitialized() && _sdk->IsLoaded(FormatOf(adType)); }

void AdsManager::SetAdsSwitchedOn(bool on) {
    if (_switchedOn == on) return;
    _switchedOn = on;
    // If the form is not loaded yet, loading it is enough: OnConsentFormLoaded shows it on
    // arrival.
    if (on && _consent && _consent->ShouldShowConsentDialog()) {
        if (_consent->IsFormLoaded())
            ShowFormAsDialog();
        else
            LoadConsentForm();
    }
}

void AdsManager::ShowAd(AdType adType, const std::string& placement, Completion callback, float delay) {
    // The callback runs before ShowAd returns, and no analytics event is sent for such a request.
    if (!_adsEnabled || !_switchedOn) {
        if (callback) callback(false);
        return;
    }
    StartTask(Showing(adType, placement, std::make_shared<Completion>(std::move(callback)), delay));
}

void AdsManager::Complete(const Pending& completion, bool result) {
    if (!completion || !*completion) return;
    // Moved out and emptied before the call, so a callback that leads back here finds nothing left
    // to run.
    const Completion call = std::move(*completion);
    *completion = nullptr;
    call(result);
}

void AdsManager::InvokeRewardedVideoCallback(bool result) {
    // The member is released before the callback runs, so a new request begun inside it can store
    // its own completion without losing it.
    const Pending pending = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback.reset();
    Complete(pending, result);
}

// Placement is taken by value because the task outlives the call that passed it. The completion is
// shared with _rewardedVideoCallback, which the notifications use.
engine::Task AdsManager::Showing(AdType adType, std::string placement, Pending completion, float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    engine::Log::Info("try to show ads");
    _rewardedVideoCallback = completion;
    _rewardedAdFinished = false;
    _placement = placement;
    AnalyticsController::AdCallEvent(placement);
    if (!IsLoaded(adType)) {
        InvokeRewardedVideoCallback(false);
        AnalyticsController::AdNotShownEvent(placement, NotLoaded, "");
        co_return;
    }
    if (delay > 0) co_await engine::WaitRealSeconds{delay};

    // Tested again because the advertisement may have gone during the wait.
    if (IsLoaded(adType)) {
        SetRotationEnabled(true);
        _isShowingAd = _sdk->Show(FormatOf(adType));
    } else {
        AnalyticsController::AdNotShownEvent(placement, NotLoaded, "");
        _isShowingAd = false;
        InvokeRewardedVideoCallback(false);
    }
    SetTableShown(false);
    if (_isShowingAd) RaiseEvent(AdStarted);
    while (_isShowingAd) co_await engine::EndOfFrame{};
    SetTableShown(true);

    // Whatever the notifications already did, this request completes once: a rewarded video
    // with whether it was watched, an interstitial with true unless it never got to show.
    Complete(completion, adType == AdType::Rewarded ? _rewardedAdFinished : true);
    // Compares pointers, so a newer request's completion stored in the meantime is not dropped.
    if (_rewardedVideoCallback == completion) _rewardedVideoCallback.reset();
}

void AdsManager::SetTableShown(bool shown) {
    if (_setTableShown) _setTableShown(shown);
}

void AdsManager::SetRotationEnabled(bool enabled) {
    if (_setRotationEnabled) _setRotationEnabled(enabled);
}

void AdsManager::SetLogging(bool enable) {
    if (_sdk) _sdk->SetVerboseLogging(enable);
}

void AdsManager::RaiseEvent(AdsEvent& e) {
    if (e.HasSubscribers()) e.Raise();
}

// ---- The SDK's notifications ----------------------------------------------------------------

void AdsManager::OnInterstitialShown() {
    AnalyticsController::AdShownEvent(_placement, "");
    _isShowingAd = true;
}

// The completion is not called here: clearing the flag lets Showing leave its loop, show the table
// and then complete the request.
void AdsManager::OnInterstitialClosed() {
    AnalyticsController::AdClosedEvent(_placement, "");
    _isShowingAd = false;
    RaiseEvent(AdFinished);
}

void AdsManager::OnInterstitialShowFailed() {
    AnalyticsController::ShowAdFailedEvent();
    _isShowingAd = false;
    RaiseEvent(AdFinished);
}

void AdsManager::OnRewardedShown() {
    AnalyticsController::AdShownEvent(_placement, "");
    _isShowingAd = true;
}

void AdsManager::OnRewardedClosed(bool finished) {
    AnalyticsController::AdClosedEvent(_placement, "");
    // The result is stored before the completion is called. With finished true the callback gets
    // true here, ahead of AdFinished, and the later Complete in Showing finds it already emptied.
    _rewardedAdFinished = finished;
    _isShowingAd = false;
    InvokeRewardedVideoCallback(finished);
    RaiseEvent(AdFinished);
}

void AdsManager::OnRewardedShowFailed() {
    AnalyticsController::ShowAdFailedEvent();
    _isShowingAd = false;
    // Completes with false at once, without waiting for Showing to wake.
    InvokeRewardedVideoCallback(false);
    RaiseEvent(AdFinished);
}

// ---- Consent ----------------------------------------------------------------------------------

void AdsManager::PassConsent(engine::ConsentStatus status) {
    // Any status other than Personalized is passed on as a refusal.
    if (_sdk) _sdk->SetConsent(status == engine::ConsentStatus::Personalized);
}

void AdsManager::LoadConsentForm() {
    if (_consent && _consent->ShouldShowConsentDialog()) _consent->LoadForm();
}

void AdsManager::ForceLoadConsentForm() {
    if (_consent) _consent->LoadForm();
}

void AdsManager::ShowFormAsDialog() {
    if (!_consent) {
        engine::Log::Warning("consentForm - null");
        return;
    }
    if (_consent->IsFormLoaded()) _consent->ShowForm();
}

void AdsManager::OnConsentInfoUpdated(engine::ConsentStatus status) {
    PassConsent(status);
    // Awake's attempt may have come before the service knew whether to ask, so it is repeated with
    // the updated status.
    LoadConsentForm();
    engine::Log::Info("onConsentInfoUpdated");
}

void AdsManager::OnConsentInfoUpdateFailed(int code, const std::string& reason) {
    engine::Log::Warning("onFailedToUpdateConsentInfo: " + reason + " (" + UpdateFailure(code) + ")");
}

void AdsManager::OnConsentFormLoaded() {
    engine::Log::Info("onConsentFormLoaded");
    // The switch is tested again because the player may have turned advertisements off while the
    // form was loading. A form loaded by ForceLoadConsentForm also stays closed unless the
    // question is due.
    if (_switchedOn && _consent && _consent->ShouldShowConsentDialog()) ShowFormAsDialog();
}

void AdsManager::OnConsentFormError(const std::string& reason) {
    engine::Log::Warning("onConsentFormError: " + reason);
}

void AdsManager::OnConsentFormOpened() { engine::Log::Info("onConsentFormOpened"); }

void AdsManager::OnConsentFormClosed(engine::ConsentStatus status) {
    PassConsent(status);
    engine::Log::Info(std::string("onConsentFormClosed: ") + ConsentName(status));
    // The player's own choice, not always the personalised one.
    AnalyticsController::ConsentAccepted(ConsentName(status));
}

}  // namespace klondike
