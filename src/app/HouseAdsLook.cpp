/*
 * Gives the house advertisements and the consent question their style, their words and the pages
 * to show. The style is fixed when DressHouseAds runs, while pages and words are put together by
 * stored callbacks, so their texts are looked up at the time of the call. A rewarded page names
 * the refill that was asked for; other formats take turns through a fixed list of promotions.
 */
#include "app/HouseAdsLook.h"

#include <iterator>
#include <memory>
#include <string>

#include "lang/LocalizationManager.h"
#include "platform/system/TextNumber.h"
#include "platform/files/ResourceStore.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/HouseConsent.h"
#include "services/AdsManager.h"

namespace klondike {
namespace {
engine::HouseCardStyle WindowStyle() {
    engine::HouseCardStyle style;
    auto& store = engine::ResourceStore::Instance();
    style.panel = store.LoadSprite("ui/panel", 100);
    style.button = store.LoadSprite("ui/button", 100);
    // The table's windows darken what lies under them; a break hides it all but a hint of it.
    style.shade = {0.02f, 0.08f, 0.04f, 0.94f};
    // Light words on the green window face, dark ones on the gold buttons, as the table's windows.
    style.text = {0.97f, 0.95f, 0.88f, 1};
    style.buttonText = {0.13f, 0.18f, 0.14f, 1};
    style.accent = {0.98f, 0.80f, 0.36f, 1};
    return style;
}

std::string Text(const std::string& key, const std::string& fallback) { return LocalizationManager::GetText(key, fallback); }


// Holds text keys and English fallbacks rather than finished texts, so the table can be constexpr
// and the lookup waits until a page is built.
struct Promotion {
    const char* titleKey;
    const char* title;
    const char* bodyKey;
    const char* body;
    const char* picture;
};

// Things the player can really find in the game, one after the other.
constexpr Promotion Promotions[] = {
    {"houseAdThemesTitle", "New looks for your table", "houseAdThemesText",
     "Four card faces, four backs, backs made of your own pictures and four table backgrounds: open Themes on the bar.",
     "back/Purple"},
    {"houseAdWinTitle", "Every win celebrated", "houseAdWinText",
     "Fireworks, bubbles or the cascading cards of old greet each game you win. Turn them on or off in Settings.",
     "cards/European/00"},
    {"houseAdStatsTitle", "How well do you play?", "houseAdStatsText",
     "Statistics keeps your games, wins, win rate and average score for each way of playing: open it on the bar.",
     "icons/statistics"},
};
}  // namespace

void DressHouseAds(engine::HouseAds& ads, engine::HouseConsent& consent, const SceneConfig& config) {
    ads.style = WindowStyle();
    consent.style = ads.style;
    // The count sits behind a shared pointer so that copies of the page callback go on with one
    // sequence, and so that the lambda, whose captures are const, can still advance it.
    auto next = std::make_shared<std::size_t>(0);
    // The refill sizes are copied into the callback, so config need not outlive this call and
    // later changes to it don't reach the pages.
    ads.page = [next, hints = config.maxHints, undos = config.gameConfig.UndosForRewardedAd](engine::AdFormat format) {
        auto& store = engine::ResourceStore::Instance();
        if (format == engine::AdFormat::Rewarded) {
            // What watching gives depends on what asked for it.
            const bool forUndo = AdsManager::HasInstance() && AdsManager::Instance().Placement() == "undoMoveAds";
            // Without an AdsManager, or with a placement other than this exact name, the hints
            // page below is used.
            if (forUndo)
                return engine::HouseAdPage{Text("houseAdUndosTitle", "More undos"),
                                           engine::WithNumber(Text("houseAdUndosText", "Watch to the end and you have {0} undos again."), undos),
                                           store.LoadSprite("icons/undo", 100)};
            return engine::HouseAdPage{Text("houseAdHintsTitle", "More hints"),
                                       engine::WithNumber(Text("houseAdHintsText", "Watch to the end and you have {0} hints again."), hints),
                                       store.LoadSprite("icons/hint", 100)};
        }
        // The count is read before it goes up and wraps at the table's size: with three promotions
        // the calls take 0, 1, 2, then 3 % 3 = 0 again. Rewarded pages return earlier and use up
        // no turn.
        const Promotion& p = Promotions[(*next)++ % std::size(Promotions)];
        return engine::HouseAdPage{Text(p.titleKey, p.title), Text(p.bodyKey, p.body), store.LoadSprite(p.picture, 100)};
    };
    // Each member of a fresh HouseAdWords is passed as the fallback for its own key and then
    // overwritten with the result.
    ads.words = [] {
        engine::HouseAdWords words;
        words.closeIn = Text("houseAdCloseIn", words.closeIn);
        words.rewardIn = Text("houseAdRewardIn", words.rewardIn);
        words.close = Text("close", words.close);
        words.closeWithoutReward = Text("houseAdCloseNoReward", words.closeWithoutReward);
        words.rewardEarned = Text("houseAdRewardEarned", words.rewardEarned);
        return words;
    };
    consent.words = [] {
        engine::HouseConsentWords words;
        words.title = Text("consentTitle", words.title);
        words.body = Text("consentText", words.body);
        words.yes = Text("consentYes", words.yes);
        words.no = Text("consentNo", words.no);
        return words;
    };
}

}  // namespace klondike
