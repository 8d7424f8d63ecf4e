#pragma once
// The advertising SDK as the game sees it: interstitials and rewarded videos that load on their
// own once the SDK is initialised, a loaded test, a show, and notifications of what happened on
// the screen, all on the main thread. The desktop's house-ad provider and the tests' scripted
// fake implement it.
#include <optional>
#include <string>

namespace engine {

enum class AdFormat { Rewarded, Interstitial };

// What the SDK reports about the advertisement it shows.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnRewardedShown() = 0;
    // finished: the video ran to its end before it was closed.
    virtual void OnRewardedClosed(bool finished) = 0;
    virtual void OnRewardedShowFailed() = 0;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // Starts loading both formats. personalized: the consent the player gave.
    virtual void Initialize(const std::string& appKey, bool personalized) = 0;
    virtual bool IsInitialized() const = 0;
    // A consent given later (the consent question answered after the start).
    virtual void SetConsent(bool personalized) = 0;
    virtual void SetListener(AdsListener* listener) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;

    virtual bool IsLoaded(AdFormat format) const = 0;
    // True when the advertisement started to show; its notifications follow.
    virtual bool Show(AdFormat format) = 0;
    // The advertisement on the screen, if any.
    virtual std::optional<AdFormat> Showing() const = 0;
    // The close control of the advertisement on the screen; false when none is shown.
    virtual bool Close() = 0;
};

}  // namespace engine
