#include "platform/desktop/HouseAds.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FrameTime.h"
#include "platform/system/Log.h"
#include "platform/system/TextNumber.h"

namespace engine {
namespace {
std::size_t Slot(AdFormat format) { return format == AdFormat::Rewarded ? 0 : 1; }

HouseAdPage PlainPage(AdFormat format) {
    if (format == AdFormat::Rewarded) return {"Rewarded video", "Watch to the end to earn your reward.", {}};
    return {"A short break", "More card games from our house.", {}};
}
}  // namespace

HouseAds::HouseAds() = default;
HouseAds::~HouseAds() = default;

void HouseAds::Awake() {}

double HouseAds::Now() const { return Time().realTime; }

void HouseAds::Note(const std::string& line) const {
    if (_verbose) Log::Info("house ads: " + line);
}

void HouseAds::Initialize(const std::string&, bool personalized) {
    // The key only opens the door; it is never written anywhere.
    _initialized = true;
    _personalized = personalized;
    // Both formats wait from the same moment: initialised at 12.0, they count as loaded from 13.0.
    // Initialising again restarts both waits.
    _loadedAt = {Now() + WarmUpSeconds, Now() + WarmUpSeconds};
    Note(personalized ? "initialised, personalised" : "initialised, not personalised");
}

bool HouseAds::IsLoaded(AdFormat format) const {
    // While one advertisement shows, neither format counts as loaded, so a second Show fails
    // instead of replacing the first.
    return _initialized && !_showing && Now() >= _loadedAt[Slot(format)];
}

bool HouseAds::Show(AdFormat format) {
    if (!IsLoaded(format)) {
        Note("nothing loaded to show");
        if (_listener) format == AdFormat::Rewarded ? _listener->OnRewardedShowFailed() : _listener->OnInterstitialShowFailed();
        return false;
    }
    // Made at the first advertisement, when the game has given its look.
    if (!_card) _card = std::make_unique<HouseCard>(GetScene(), "HouseAd", 1, style);
    // ShowCountdown reads the format, the start time and the words, so all three are set before it
    // is called.
    _showing = format;
    _shownAt = Now();
    _words = words ? words() : HouseAdWords{};
    const HouseAdPage shown = page ? page(format) : PlainPage(format);
    _card->SetTitle(shown.title);
    _card->SetBody(shown.body);
    _card->SetPicture(shown.picture);
    ShowCountdown();
    _card->SetShown(true);
    Note(format == AdFormat::Rewarded ? "showing a rewarded video" : "showing an interstitial");
    if (_listener) format == AdFormat::Rewarded ? _listener->OnRewardedShown() : _listener->OnInterstitialShown();
    return true;
}

void HouseAds::ShowCountdown() {
    const bool rewarded = _showing == AdFormat::Rewarded;
    const double left = (rewarded ? RewardedSeconds : InterstitialSeconds) - (Now() - _shownAt);
    if (left > 0) {
        // Rounding up keeps a zero from showing: 4.3 seconds left reads 5, and 0.2 left reads 1.
        const int seconds = static_cast<int>(std::ceil(left));
        _card->SetStatus(WithNumber(rewarded ? _words.rewardIn : _words.closeIn, seconds));
        // A rewarded video may be left early, giving up its reward; an interstitial runs its time.
        _card->SetButtonShown(0, rewarded);
        _card->SetButton(0, _words.closeWithoutReward);
    } else {
        _card->SetStatus(rewarded ? _words.rewardEarned : "");
        _card->SetButtonShown(0, true);
        _card->SetButton(0, _words.close);
    }
}

void HouseAds::Update() {
    if (!_showing) return;
    // The countdown comes first because it reveals the interstitial's button, and the card ignores
    // releases over a hidden one.
    ShowCountdown();
    if (_card->ReleasedButton() == 0) Close();
}

double HouseAds::NextStepIn() const {
    const double now = Now();
    double due = NothingDue;
    if (_showing) {
        // With 4.3 left the number changes in 0.3 s; with exactly 4 left, in a full second. Once
        // the time is up nothing more is due, as only a touch or a call to Close changes the card.
        const double left = (_showing == AdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds) - (now - _shownAt);
        // The number shown is the seconds left rounded up: it changes as `left` passes a whole second.
        if (left > 0) due = left - (std::ceil(left) - 1);
    } else if (_initialized) {
        for (const double at : _loadedAt)
            if (at > now) due = std::min(due, at - now);
    }
    return due;
}

bool HouseAds::Close() {
    if (!_showing) return false;
    const AdFormat format = *_showing;
    // Only a rewarded video uses this: closed after 9.5 s it is unfinished, after 10 s finished.
    const bool finished = Now() - _shownAt >= RewardedSeconds;
    // Cleared before the listener is called, so that a listener asking what shows, or showing the
    // other format, meets a closed card.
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
