#pragma once
// The desktop's advertising SDK: house advertisements of our own, which need no network and no
// key. Once initialised, an interstitial and a rewarded video count as loaded after a short
// warm-up (and again after each one shown). Either is a full-screen card with a countdown: an
// interstitial's close control comes when the countdown ends; a rewarded video may be closed at
// any time, and closed before its countdown ends it reports that it did not finish. What a card
// shows and how it looks is the game's (page, words, style), set before the first one shows.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ads/AdsSdk.h"
#include "platform/desktop/HouseCard.h"

namespace engine {

// What one advertisement says: the game's own news, or what a rewarded one gives.
struct HouseAdPage {
    std::string title;
    std::string body;
    Sprite picture;
};

// The words around it; "{0}" stands for the seconds left.
struct HouseAdWords {
    std::string closeIn = "Close in {0}";
    std::string rewardIn = "Reward in {0}";
    std::string close = "Close";
    std::string closeWithoutReward = "Close without reward";
    std::string rewardEarned = "Reward earned";
};

class HouseAds : public Component, public AdsSdk {
public:
    static constexpr double WarmUpSeconds = 1.0;
    static constexpr double InterstitialSeconds = 5.0;
    static constexpr double RewardedSeconds = 10.0;
    // The house network's own key: it opens nothing and is no secret, but the advertising
    // manager asks every network for a key of this length.
    static constexpr const char* NetworkKey = "desktop-house-advertisements-need-no-key-0000000";

    // Set by the game. The page is asked for each time an advertisement shows.
    HouseCardStyle style;
    std::function<HouseAdPage(AdFormat)> page;
    std::function<HouseAdWords()> words;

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
    // The card as it reads now (dump and tests); null when none shows.
    const HouseCard* Card() const { return _showing ? _card.get() : nullptr; }

    void Awake() override;
    void Update() override;
    // The countdown's next second while a card shows; an advertisement's warm-up ending, which
    // whoever asks whether one is loaded may be waiting for.
    double NextStepIn() const override;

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
    HouseAdWords _words;
    std::unique_ptr<HouseCard> _card;
};

}  // namespace engine
