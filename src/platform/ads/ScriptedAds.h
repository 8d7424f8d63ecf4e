#pragma once
// The advertising SDK of tests: the test says what is loaded and whether showing fails, and
// closes the advertisement on screen itself, watched to its end or not.
#include <array>
#include <string>

#include "platform/ads/AdsSdk.h"

namespace engine {

class ScriptedAds : public AdsSdk {
public:
    void Initialize(const std::string& key, bool consent) override {
        initialized = true;
        appKey = key;
        personalized = consent;
    }
    bool IsInitialized() const override { return initialized; }
    void SetConsent(bool consent) override { personalized = consent; }
    void SetListener(AdsListener* l) override { listener = l; }
    void SetVerboseLogging(bool verbose) override { verboseLogging = verbose; }
    bool IsLoaded(AdFormat format) const override { return initialized && loaded[Index(format)]; }

    bool Show(AdFormat format) override {
        ++shows;
        if (failToShow) {
            if (listener) format == AdFormat::Rewarded ? listener->OnRewardedShowFailed() : listener->OnInterstitialShowFailed();
            return false;
        }
        showing = format;
        if (listener) format == AdFormat::Rewarded ? listener->OnRewardedShown() : listener->OnInterstitialShown();
        return true;
    }
    std::optional<AdFormat> Showing() const override { return showing; }
    bool Close() override { return Finish(false); }

    // Closes what is on screen; watched: a rewarded video ran to its end.
    bool Finish(bool watched) {
        if (!showing) return false;
        const AdFormat format = *showing;
        showing.reset();
        if (listener) format == AdFormat::Rewarded ? listener->OnRewardedClosed(watched) : listener->OnInterstitialClosed();
        return true;
    }
    void SetLoaded(bool both) { loaded = {both, both}; }

    static std::size_t Index(AdFormat format) { return format == AdFormat::Rewarded ? 0 : 1; }

    AdsListener* listener = nullptr;
    bool initialized = false;
    std::string appKey;
    bool personalized = false;
    bool verboseLogging = false;
    std::array<bool, 2> loaded{};  // by Index
    bool failToShow = false;
    int shows = 0;
    std::optional<AdFormat> showing;
};

}  // namespace engine
