#pragma once
// The desktop's advertising SDK: house advertisements of our own. Once initialised, an
// interstitial and a rewarded video count as loaded after a short warm-up (and again after each
// one shown). Either is a full-screen card with a countdown and a close control; a rewarded video
// closed before its countdown ends reports that it did not finish.
#include <array>
#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ads/AdsSdk.h"

namespace engine {

class HouseCard;

class HouseAds : public Component, public AdsSdk {
public:
    static constexpr double WarmUpSeconds = 1.0;
    static constexpr double InterstitialSeconds = 5.0;
    static constexpr double RewardedSeconds = 10.0;

    HouseAds();
    ~HouseAds() override;

    void Initialize(const std::string& appKey, bool personalized) override;
    bool IsInitialized() const override { return _initialized; }
    void SetConsent(bool personalized) override { _personalized = personalized; }
    void SetListener(AdsListener* listener) override { _listener = listener; }
    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    bool IsLoaded(AdFormat format) const override;
    bool Show(AdFormat format) override;
    std::optional<AdFormat> Showing() const override { return _showing; }
    bool Close() override;

    bool Personalized() const { return _personalized; }

    void Awake() override;
    void Update() override;

private:
    void Note(const std::string& line) const;
    double Now() const;
    void ShowCountdown();

    AdsListener* _listener = nullptr;
    bool _initialized = false;
    bool _personalized = false;
    bool _verbose = false;
    std::array<double, 2> _loadedAt{};  // by format
    std::optional<AdFormat> _showing;
    double _shownAt = 0;
    std::unique_ptr<HouseCard> _card;
};

}  // namespace engine
