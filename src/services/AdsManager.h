#pragma once
// Advertising breaks: asks for the player's consent at the start, initialises the advertising
// SDK, shows an interstitial or a rewarded video on request while the table is hidden and the
// game paused, reports each step to analytics, and tells the rest of the game when an
// advertisement starts and ends (the sounds fall silent in between).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentService.h"

namespace klondike {

class AdsManager : public engine::Component, public engine::AdsListener, public engine::ConsentListener {
public:
    enum class AdType { Rewarded = 0, Interstitial = 1 };
    using AdsEvent = engine::Event<>;
    using Completion = std::function<void(bool)>;

    static constexpr std::size_t AppKeyLength = 48;

    // What the scene gives the manager.
    struct Refs {
        engine::AdsSdk* sdk = nullptr;              // none: nothing is ever loaded
        engine::ConsentService* consent = nullptr;  // none: no question is asked
        std::string appKey;
        // Hides the table, switches input off and pauses the game (false), or the reverse.
        std::function<void(bool shown)> setTableShown;
        std::function<void(bool enabled)> setRotationEnabled;
        // Whether the player lets advertisements come at all (the settings' switch); a scene
        // that learns it only once the settings are read starts with false and says so then.
        bool switchedOn = true;
    };

    explicit AdsManager(Refs refs);
    ~AdsManager() override;

    static AdsManager& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    // Raised when an advertisement has started to show, and when it has closed or failed.
    static inline AdsEvent AdStarted;
    static inline AdsEvent AdFinished;

    void Init();
    // callback (may be empty): for an interstitial true once the request passed both loaded
    // tests, for a rewarded video whether it was watched to its end, false when the request
    // stopped before showing. It runs once at most.
    void ShowAd(AdType adType, const std::string& placement, Completion callback, float delay);
    static void SetAdsEnabled(bool enabled) { _adsEnabled = enabled; }
    static bool AdsEnabled() { return _adsEnabled; }
    // The player's own choice, beside the rate prompt's pause of advertisements: off, every
    // request completes at once with false and the consent question is not asked. Switched on
    // with the question still unanswered, the question comes now.
    void SetAdsSwitchedOn(bool on);
    bool AdsSwitchedOn() const { return _switchedOn; }
    void SetLogging(bool enable);
    void ForceLoadConsentForm();
    void ShowFormAsDialog();
    static void RaiseEvent(AdsEvent& e);
    // Screen rotation, through the scene's orientation handler.
    void SetRotationEnabled(bool enabled);

    bool IsShowingAd() const { return _isShowingAd; }
    // The placement of the request being shown or made last ("hintAds", "endGame", ...).
    const std::string& Placement() const { return _placement; }
    engine::AdsSdk* Sdk() const { return _sdk; }
    engine::ConsentService* Consent() const { return _consent; }

    void Awake() override;
    void OnDestroy() override;

    // The SDK's notifications.
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnInterstitialShowFailed() override;
    void OnRewardedShown() override;
    void OnRewardedClosed(bool finished) override;
    void OnRewardedShowFailed() override;

    // The consent service's answers.
    void OnConsentInfoUpdated(engine::ConsentStatus status) override;
    void OnConsentInfoUpdateFailed(int code, const std::string& reason) override;
    void OnConsentFormLoaded() override;
    void OnConsentFormError(const std::string& reason) override;
    void OnConsentFormOpened() override;
    void OnConsentFormClosed(engine::ConsentStatus status) override;

private:
    // One request's completion: whoever calls it first empties it.
    using Pending = std::shared_ptr<Completion>;

    engine::Task Showing(AdType adType, std::string placement, Pending completion, float delay);
    bool IsLoaded(AdType adType) const;
    void InvokeRewardedVideoCallback(bool result);
    static void Complete(const Pending& completion, bool result);
    void LoadConsentForm();
    void PassConsent(engine::ConsentStatus status);
    void SetTableShown(bool shown);

    std::string appKey;
    bool _isShowingAd = false;
    std::string _placement;
    Pending _rewardedVideoCallback;
    engine::AdsSdk* _sdk = nullptr;
    engine::ConsentService* _consent = nullptr;
    std::function<void(bool)> _setTableShown;
    std::function<void(bool)> _setRotationEnabled;
    bool _switchedOn = true;

    static inline AdsManager* _instance = nullptr;
    static inline bool _rewardedAdFinished = false;
    static inline bool _adsEnabled = true;
};

}  // namespace klondike
