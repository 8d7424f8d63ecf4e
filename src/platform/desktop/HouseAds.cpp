#include "platform/desktop/HouseAds.h"

#include <cmath>

#include "platform/scene/FrameTime.h"
#include "platform/system/Log.h"
#include "platform/desktop/HouseCard.h"

namespace engine {
namespace {
std::size_t Slot(AdFormat format) { return format == AdFormat::Rewarded ? 0 : 1; }
}  // namespace

HouseAds::HouseAds() = default;
HouseAds::~HouseAds() = default;

void HouseAds::Awake() { _card = std::make_unique<HouseCard>(GetScene(), "HouseAd", 1); }

double HouseAds::Now() const { return Time().realTime; }

void HouseAds::Note(const std::string& line) const {
    if (_verbose) Log::Info("house ads: " + line);
}

void HouseAds::Initialize(const std::string&, bool personalized) {
    // The key only opens the door; it is never written anywhere.
    _initialized = true;
    _personalized = personalized;
    _loadedAt = {Now() + WarmUpSeconds, Now() + WarmUpSeconds};
    Note(personalized ? "initialised, personalised" : "initialised, not personalised");
}

bool HouseAds::IsLoaded(AdFormat format) const {
    return _initialized && !_showing && Now() >= _loadedAt[Slot(format)];
}

bool HouseAds::Show(AdFormat format) {
    if (!IsLoaded(format)) {
        Note("nothing loaded to show");
        if (_listener) format == AdFormat::Rewarded ? _listener->OnRewardedShowFailed() : _listener->OnInterstitialShowFailed();
        return false;
    }
    _showing = format;
    _shownAt = Now();
    const bool rewarded = format == AdFormat::Rewarded;
    _card->SetTitle(rewarded ? "Rewarded video" : "A short break");
    _card->SetBody(rewarded ? "Watch to the end to earn your reward."
                            : (_personalized ? "Picked for you: more card games from our house."
                                             : "More card games from our house."));
    ShowCountdown();
    _card->SetShown(true);
    Note(rewarded ? "showing a rewarded video" : "showing an interstitial");
    if (_listener) rewarded ? _listener->OnRewardedShown() : _listener->OnInterstitialShown();
    return true;
}

void HouseAds::ShowCountdown() {
    const bool rewarded = _showing == AdFormat::Rewarded;
    const double left = (rewarded ? RewardedSeconds : InterstitialSeconds) - (Now() - _shownAt);
    if (left > 0) {
        _card->SetStatus(std::to_string(static_cast<int>(std::ceil(left))));
        _card->SetButton(0, rewarded ? "Close without reward" : "Close");
    } else {
        _card->SetStatus(rewarded ? "Reward earned" : "");
        _card->SetButton(0, "Close");
    }
}

void HouseAds::Update() {
    if (!_showing) return;
    ShowCountdown();
    if (_card->ReleasedButton() == 0) Close();
}

bool HouseAds::Close() {
    if (!_showing) return false;
    const AdFormat format = *_showing;
    const bool finished = Now() - _shownAt >= RewardedSeconds;
    _showing.reset();
    _card->SetShown(false);
    _loadedAt[Slot(format)] = Now() + WarmUpSeconds;
    Note("closed");
    if (!_listener) return true;
    if (format == AdFormat::Rewarded)
        _listener->OnRewardedClosed(finished);
    else
        _listener->OnInterstitialClosed();
    return true;
}

}  // namespace engine
