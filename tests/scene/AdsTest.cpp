// Advertising breaks on the table: when an interstitial comes, what a request does to the table,
// the sounds and its completion, the consent question, and the hint and undo allowances.
#include <algorithm>
#include <string>

#include "CaseName.h"
#include "platform/store/KeyValueStore.h"
#include "platform/analytics/MemoryAnalytics.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/ads/StoredConsent.h"
#include "scene/TableFixture.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/HintCountForAds.h"
#include "screens/DebugController.h"
#include "screens/ButtonSwitch.h"

namespace klondike::testing {
namespace {

using engine::AdFormat;
using AdType = AdsManager::AdType;

// Plays the game's advertising against a scripted SDK whose advertisements end when the test calls
// Finish. A test adjusts the configuration, starts the game, then causes a request through a
// restart, an undo, a hint or a direct ShowAd. Frames let the waits run out, Finish delivers the
// outcome, and the table, the allowances and the recorded events are compared with it.
// Configuration has to be changed before the table is built, while the SDK's own flags can change
// at any time. The session counters, the analytics service and the advertising switch are static,
// so tests set the values they depend on.
const std::string ValidKey(AdsManager::AppKeyLength, 'k');

// The services outlive the scene that holds the advertising manager.
struct AdServices {
    engine::ScriptedAds sdk;
    engine::StoredConsent consent;
    engine::MemoryAnalytics analytics;
};

// The order of the bases matters: AdServices is built before the fixture and destroyed after it,
// so the SDK, consent and analytics objects are still there while the scene goes down.
struct AdsTable : AdServices, TableFixture {
    AdsTable() {
        // The service is registered globally by address, which is why the destructor takes it out
        // again before `analytics` itself is destroyed.
        AnalyticsController::SetService(&analytics);
        config.adsSdk = &sdk;
        // A default that a test may still replace in its body, as long as it does so before
        // StartGame.
        config.adsAppKey = ValidKey;
        sdk.SetLoaded(true);
    }
    ~AdsTable() override {
        AnalyticsController::SetService(nullptr);
        // The switch is static and one test turns it off; without this the tests after it would
        // run with no advertisements.
        AdsManager::SetAdsEnabled(true);
    }

    // Dereferences a pointer of the built table, so it is for use after StartGame or Build.
    AdsManager& Ads() { return *table.ads; }
    HintCountForAds& Hints() { return *table.hints; }
    // An interstitial request waits 0.2 s of game time and 0.2 s of real time.
    void PastTheDelays() { Frames(30); }
    // Counts exact name matches over what has been recorded since the events were last cleared.
    int Count(const std::string& name) const {
        const auto names = analytics.Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Gives the placement of the oldest event of that name, even if later ones differ, and an
    // empty string if there is none, so that a missing event shows up as a failed comparison.
    std::string Placement(const std::string& name) const {
        for (const auto& e : analytics.events)
            if (e.name == name)
                for (const auto& p : e.parameters)
                    if (p.key == "placement") return std::get<std::string>(p.value);
        return "";
    }
    // A restart asked for before any move: no question, straight to the new game.
    void PressRestart() { Controller().OnRestartClicked(true); }
    // A stock turn adds one entry to the history, which is enough to make a restart ask its
    // question and to give an undo something to take back.
    void MakeAMove() { Controller().ProcessDeckClick(); }
};

// ---- When an interstitial is due --------------------------------------------------------------

struct PolicyCase {
    AdsCase adsCase;
    // Written straight into the session counter before the policy is asked, so it stands for the
    // count with the current restart already included.
    int restarts;
    int gameEnds;
    bool due;
    friend void PrintTo(const PolicyCase& c, std::ostream* os) {
        // Indexed by the numeric value of AdsCase, so the order of these names must follow the
        // order of the enum.
        const char* names[] = {"none", "undo", "restart", "end game"};
        *os << names[static_cast<int>(c.adsCase)] << " after " << c.restarts << " restarts " << c.gameEnds
            << " ends " << (c.due ? "due" : "not due");
    }
};

class AdsPolicyTest : public AdsTable, public ::testing::WithParamInterface<PolicyCase> {};

// The policy is asked directly, with no request made. For a restart the count must be even: 1 and
// 3 give no, 2 and 4 give yes. For a game end it must be a multiple of three above zero.
TEST_P(AdsPolicyTest, EverySecondRestartAndTheGameAfterEveryThirdEnd) {
    const PolicyCase& c = GetParam();
    StartGame();
    PlayerController::RestartCountPerSession = c.restarts;
    PlayerController::GameEndCountPerSession = c.gameEnds;
    EXPECT_EQ(Controller().MustShowAdsWithCase(c.adsCase), c.due);
}

// Zero game ends is listed because it divides by three and yet must not be due. None and Undo run
// with 2 restarts and 3 ends, values that would be due for the other two cases, to show that the
// case itself decides.
INSTANTIATE_TEST_SUITE_P(Cases, AdsPolicyTest,
                         ::testing::Values(PolicyCase{AdsCase::Restart, 1, 0, false}, PolicyCase{AdsCase::Restart, 2, 0, true},
                                           PolicyCase{AdsCase::Restart, 3, 0, false}, PolicyCase{AdsCase::Restart, 4, 0, true},
                                           PolicyCase{AdsCase::EndGame, 0, 0, false},
                                           PolicyCase{AdsCase::EndGame, 0, 1, false}, PolicyCase{AdsCase::EndGame, 0, 2, false},
                                           PolicyCase{AdsCase::EndGame, 0, 3, true}, PolicyCase{AdsCase::EndGame, 0, 6, true},
                                           PolicyCase{AdsCase::None, 2, 3, false}, PolicyCase{AdsCase::Undo, 2, 3, false}),
                         testcase::ReadableName());

// Here the presses raise the counter themselves, unlike in the policy cases. Both paths must end
// alike: one more game, the table visible, nothing paused.
TEST_F(AdsTable, RestartPressesOneToFourShowAnInterstitialOnTheSecondAndFourth) {
    StartGame();
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Taken anew for each press, so the check below asks for exactly one deal per press, with
        // or without an advertisement.
        const int gamesBefore = PlayerController::TotalGames();
        PressRestart();
        PastTheDelays();
        const bool due = press % 2 == 0;
        // Has to stop the test on a mismatch, since the block below dereferences Showing().
        ASSERT_EQ(sdk.Showing().has_value(), due);
        if (due) {
            // Under the advertisement: table hidden, game paused, sounds silent, no deal yet.
            EXPECT_EQ(*sdk.Showing(), AdFormat::Interstitial);
            EXPECT_FALSE(Controller().isObjectsVisible);
            EXPECT_TRUE(Controller().IsGamePaused);
            EXPECT_TRUE(table.sound->IsPaused());
            EXPECT_EQ(Placement("InterstitialAdCall"), "resetGame");
            // Ending the advertisement is what lets the held-back deal go ahead.
            sdk.Finish(true);
            Frames(2);
        }
        EXPECT_TRUE(RunUntil([this] { return Controller().IsGamePlayable; }));
        EXPECT_EQ(PlayerController::TotalGames(), gamesBefore + 1);
        EXPECT_TRUE(Controller().isObjectsVisible);
        EXPECT_FALSE(Controller().IsGamePaused);
        EXPECT_FALSE(table.sound->IsPaused());
    }
    EXPECT_EQ(sdk.shows, 2);
    EXPECT_EQ(Count("InterstitialAdShown"), 2);
    EXPECT_EQ(Count("InterstitialAdClosed"), 2);
}

// Two presses in a row without a frame between them: the second arrives while the first is still
// waiting for its advertisement, and one deal must come out of both.
TEST_F(AdsTable, ASecondRestartWhileTheInterstitialIsAwaitedDealsNothingOfItsOwn) {
    sdk.SetLoaded(false);  // the request waits, then finds nothing: the deal follows alone
    StartGame();
    // The first press brings the count to 2, which is due, so that press goes through the waiting
    // request and not straight to the deal.
    PlayerController::RestartCountPerSession = 1;
    const int gamesBefore = PlayerController::TotalGames();
    PressRestart();
    PressRestart();
    EXPECT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    // Leaves time for a second deal to start, which would otherwise go unnoticed by the count on
    // the next line.
    Frames(60);
    EXPECT_EQ(PlayerController::TotalGames(), gamesBefore + 1);
    // Adds up the cards of all the slots; two deals running into each other could lose or double
    // some, and the sum would no longer be 52.
    std::size_t cards = 0;
    for (const auto& [name, slot] : Controller().Slots()) cards += slot->Cards().size();
    EXPECT_EQ(cards, 52u);
}

TEST_F(AdsTable, TheNextGameAfterTheThirdGameEndComesWithAnInterstitial) {
    StartGame();
    for (int ends = 1; ends <= 3; ++ends) {
        SCOPED_TRACE("game end " + std::to_string(ends));
        // Set by hand in place of playing games to their end; with 1 and 2 the new game comes at
        // once, with 3 it waits for the interstitial.
        PlayerController::GameEndCountPerSession = ends;
        Controller().NewGame(true, AdsCase::EndGame);
        PastTheDelays();
        EXPECT_EQ(sdk.Showing().has_value(), ends == 3);
        // Called in each round, also when nothing is showing; the total of one show below confirms
        // that the first two rounds had none.
        sdk.Finish(true);
        EXPECT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsGamePaused; }));
    }
    EXPECT_EQ(sdk.shows, 1);
    EXPECT_EQ(Placement("InterstitialAdCall"), "endGame");
}

// The restart counter moves although the player refuses, so going from 1 to 2 makes an
// interstitial due with no new deal behind it.
TEST_F(AdsTable, ANoToTheRestartQuestionWithAnEvenCounterStillShowsAnInterstitial) {
    StartGame();
    MakeAMove();
    PlayerController::RestartCountPerSession = 1;
    // A copy made after the move, so the later comparison would reveal both a new deal and an
    // undone move.
    const auto stock = Controller().Deck()->Cards();
    PressRestart();
    ASSERT_TRUE(table.layout->labeledDialog->IsOpen());
    table.layout->labeledDialog->Cancel();
    PastTheDelays();
    ASSERT_TRUE(sdk.Showing().has_value());
    sdk.Finish(true);
    Frames(2);
    // The game goes on as it was.
    EXPECT_EQ(Controller().Deck()->Cards(), stock);
    EXPECT_TRUE(Controller().IsAnyActionPerformed());
    EXPECT_FALSE(Controller().IsGamePaused);
    // The refused restart has still been counted as a game end, although the same game goes on.
    EXPECT_EQ(PlayerController::GameEndCountPerSession, 1);
}

// With a delay of 0 the request completes inside the ShowAd call, which is why no frames are
// stepped before the checks.
TEST_F(AdsTable, NothingLoadedCompletesWithFalseWithoutTouchingTheTable) {
    sdk.SetLoaded(false);
    StartGame();
    int calls = 0;
    // Starts as the opposite of the expected value, so that a callback that never ran cannot pass
    // for one that gave false.
    bool result = true;
    Ads().ShowAd(AdType::Interstitial, "none", [&](bool r) { ++calls, result = r; }, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_TRUE(Controller().isObjectsVisible);
    EXPECT_FALSE(Controller().IsGamePaused);
    ASSERT_EQ(Count("InterstitialAdNotShown"), 1);
    // Reads the reason by position, as the second parameter of the newest event, so a change in
    // the order of the parameters breaks this line.
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters.at(1).value), "adNotLoaded");
}

// Availability is looked at again after the second wait: an advertisement that was ready when the
// request began may be gone when it is time to show it.
TEST_F(AdsTable, AnAdvertisementThatVanishesDuringTheWaitCompletesOnceWithFalse) {
    StartGame();
    int calls = 0;
    bool result = true;
    Ads().ShowAd(AdType::Interstitial, "none", [&](bool r) { ++calls, result = r; }, 0.2f);
    Frames(15);  // past the game-time wait, inside the real-time one
    // The recorded call shows that the request got through its first wait; taking the
    // advertisement away earlier would test the plain case of nothing loaded.
    ASSERT_EQ(Count("InterstitialAdCall"), 1);
    sdk.SetLoaded(false);
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(Count("InterstitialAdNotShown"), 1);
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);
}

TEST_F(AdsTable, AnInvalidKeyLeavesTheSdkUninitialisedAndNothingShows) {
    // One character short of the accepted length; the same letter repeated to the full length is
    // the key the other tests run with.
    config.adsAppKey = std::string(AdsManager::AppKeyLength - 1, 'k');
    StartGame();
    EXPECT_FALSE(sdk.IsInitialized());
    bool result = true;
    Ads().ShowAd(AdType::Rewarded, "hintAds", [&](bool r) { result = r; }, 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(sdk.shows, 0);
}

// ---- A request's completion ---------------------------------------------------------------------

struct CompletionCase {
    AdType type;
    bool failToShow;
    // Handed to Finish; it has no bearing on a case that fails to show, as there is then nothing
    // to close.
    bool watched;
    // What the callback must receive: a rewarded video gives true when watched to its end, while
    // an interstitial gives true even if closed early or failing to show, so the action behind it
    // goes ahead.
    bool result;
    friend void PrintTo(const CompletionCase& c, std::ostream* os) {
        *os << (c.type == AdType::Rewarded ? "rewarded" : "interstitial")
            << (c.failToShow ? " failing to show" : c.watched ? " watched to its end" : " closed early") << " gives "
            << (c.result ? "true" : "false");
    }
};

class AdCompletionTest : public AdsTable, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(AdCompletionTest, RunsOnceWithTheOutcome) {
    const CompletionCase& c = GetParam();
    StartGame();
    sdk.failToShow = c.failToShow;
    int calls = 0;
    // Begins as the wrong answer, so the comparison below passes only if the callback has written
    // to it.
    bool result = !c.result;
    Ads().ShowAd(c.type, "hintAds", [&](bool r) { ++calls, result = r; }, 0);
    sdk.Finish(c.watched);
    Frames(3);
    // A stray notification after the end reaches no one.
    sdk.showing = c.type == AdType::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    // The completion must have been dropped after its first use; if it were kept, this second
    // ending would raise `calls` to 2.
    sdk.Finish(true);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(Controller().IsGamePaused);
    EXPECT_TRUE(Controller().isObjectsVisible);
    EXPECT_EQ(Count("ShowAdFailed"), c.failToShow ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdCompletionTest,
                         ::testing::Values(CompletionCase{AdType::Rewarded, false, false, false},
                                           CompletionCase{AdType::Rewarded, false, true, true},
                                           CompletionCase{AdType::Rewarded, true, false, false},
                                           CompletionCase{AdType::Interstitial, false, false, true},
                                           CompletionCase{AdType::Interstitial, true, false, true}),
                         testcase::ReadableName());

// The switch is thrown after the start, so the SDK is initialised and loaded and the refusal comes
// from the switch alone.
TEST_F(AdsTable, DisabledAdvertisementsCompleteAtOnceWithFalseAndReportNothing) {
    StartGame();
    AdsManager::SetAdsEnabled(false);
    // With none left, a hint would normally ask for a rewarded video, so this is the state in
    // which a request would show itself.
    Hints().SetHintsRemaining(0);
    // Drops what the start of the game reported, so that the final check for no events covers just
    // the calls below.
    analytics.events.clear();
    int calls = 0;
    bool result = true;
    Ads().ShowAd(AdType::Rewarded, "hintAds", [&](bool r) { ++calls, result = r; }, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    // A hint asked for with none left: shown anyway, the count stays 0.
    Controller().HintManager().ShowHint(true);
    EXPECT_EQ(Hints().HintsRemaining(), 0);
    EXPECT_EQ(sdk.shows, 0);
    EXPECT_TRUE(analytics.events.empty());
}

// ---- Consent ------------------------------------------------------------------------------------

struct ConsentTable : AdsTable {
    // AdsTable does not pass a consent service on; this adds it in the constructor, before the
    // table is built, so the question can come at the first start.
    ConsentTable() { config.adsConsent = &consent; }
};

struct ConsentCase {
    bool personalized;
    // Serves both as the expected event value and as the printed text of the case, so it should
    // differ between cases.
    const char* reported;
    friend void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.reported; }
};

class ConsentTest : public ConsentTable, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, TheQuestionComesAtFirstStartAndThePlayersOwnAnswerIsPassedOnAndReported) {
    const ConsentCase& c = GetParam();
    StartGame();
    ASSERT_TRUE(consent.IsFormShown());
    EXPECT_FALSE(sdk.personalized);  // no answer yet is no consent
    consent.Answer(c.personalized);
    EXPECT_FALSE(consent.IsFormShown());
    EXPECT_EQ(sdk.personalized, c.personalized);
    ASSERT_EQ(Count("AdConsentAccepted"), 1);
    // The search is certain to find something, because the assertion above stops the test unless
    // exactly one such event exists; the iterator can be dereferenced below.
    const auto accepted = std::find_if(analytics.events.begin(), analytics.events.end(),
                                       [](const auto& e) { return e.name == "AdConsentAccepted"; });
    EXPECT_EQ(std::get<std::string>(accepted->parameters.at(0).value), c.reported);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentTest,
                         ::testing::Values(ConsentCase{true, "PERSONALIZED"}, ConsentCase{false, "NON_PERSONALIZED"}),
                         testcase::ReadableName());

// Works on the manager alone in an empty scene, without a table, so the test fills in the
// references and calls Init itself.
TEST(AdsConsentTest, AStoredAnswerIsNotAskedAgainAndInitialisesTheSdkWithIt) {
    // Must come before the answer is written: in the other order the answer would go into the
    // store that is being replaced.
    engine::KeyValueStore::SetInstance(nullptr);
    engine::KeyValueStore::Instance().SetInt(engine::StoredConsent::Key, 1);
    // Declared ahead of the scene so that it is destroyed after it, as the manager in the scene
    // holds pointers to these services.
    AdServices services;
    engine::Scene scene;
    AdsManager::Refs refs;
    refs.sdk = &services.sdk;
    refs.consent = &services.consent;
    refs.appKey = ValidKey;
    auto& ads = scene.CreateObject("ads").AddComponent<AdsManager>(refs);
    ads.Init();
    EXPECT_FALSE(services.consent.IsFormShown());
    EXPECT_TRUE(services.sdk.IsInitialized());
    EXPECT_TRUE(services.sdk.personalized);
}

// ---- The player's switch ----------------------------------------------------------------------

TEST_F(ConsentTable, ThePlayersSwitchTurnsTheQuestionTheAdvertisementsAndTheCountersOffAndBackOn) {
    // Build is used in place of StartGame to change the saved settings before the manager first
    // reads them; the wait for a playable table then has to be written out.
    Build([](SettingsData& d) {
        d.BgAnimEnabled = false;
        d.AdsEnabled = false;
    });
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    auto& settings = *table.settings;
    EXPECT_FALSE(consent.IsFormShown());
    EXPECT_FALSE(Ads().AdsSwitchedOn());
    EXPECT_FALSE(settings.Config().CountersEnabled);
    // Hints and undos come free: nothing counted, nothing asked for.
    Controller().HintManager().ShowHint(true);
    // The hint was given and the full allowance of 20 is untouched; the same call further down,
    // with the counters on, takes it to 19.
    EXPECT_EQ(Hints().HintsRemaining(), 20);
    bool result = true;
    Ads().ShowAd(AdType::Interstitial, "resetGame", [&](bool r) { result = r; }, 0);
    EXPECT_FALSE(result);
    EXPECT_EQ(Count("InterstitialAdCall"), 0);

    // On again: the unanswered question comes now, and the counters count again.
    settings.OnAdsEnabledChanged(true);
    EXPECT_TRUE(consent.IsFormShown());
    EXPECT_TRUE(Ads().AdsSwitchedOn());
    EXPECT_TRUE(settings.Config().CountersEnabled);
    consent.Answer(false);
    Controller().HintManager().ShowHint(true);
    EXPECT_EQ(Hints().HintsRemaining(), 19);
    EXPECT_TRUE(settings.Modified);
    EXPECT_TRUE(settings.Data.AdsEnabled);
}

// ---- The hint allowance -------------------------------------------------------------------------

TEST_F(AdsTable, TheTwentiethHintEmptiesTheAllowanceAndTheTwentyFirstAsksForARewardedVideo) {
    StartGame();
    ASSERT_EQ(Hints().HintsRemaining(), 20);
    std::vector<int> announced;
    // Subscribed before the first hint, so the list receives one number per hint, 20 in all, and
    // later the refill.
    Hints().OnRemainingHintCountChange.Subscribe([&](int n) { announced.push_back(n); });
    for (int i = 0; i < 20; ++i) Controller().HintManager().ShowHint(true);
    EXPECT_EQ(Hints().HintsRemaining(), 0);
    EXPECT_EQ(announced.size(), 20u);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::KeyValueStore::Instance().GetInt(HintCountForAds::PLAYER_PREFS_KEY, -1), 0);
    // The twentieth hint brings the count to 0 without a video; it is the next one, starting from
    // 0, that asks.
    EXPECT_EQ(sdk.shows, 0);

    Controller().HintManager().ShowHint(true);
    ASSERT_EQ(sdk.Showing(), AdFormat::Rewarded);
    EXPECT_EQ(Placement("InterstitialAdCall"), "hintAds");
    sdk.Finish(false);  // closed early: nothing refilled, the next hint asks again
    Frames(2);
    EXPECT_EQ(Hints().HintsRemaining(), 0);
    Controller().HintManager().ShowHint(true);
    ASSERT_EQ(sdk.Showing(), AdFormat::Rewarded);
    sdk.Finish(true);
    Frames(2);
    EXPECT_EQ(Hints().HintsRemaining(), 20);
    // The refill goes out through the same event as the countdown, so a listener sees the jump
    // from 0 back to 20.
    EXPECT_EQ(announced.back(), 20);
}

TEST_F(AdsTable, WithCountersOffHintsNeitherCountNorAskAndUndosComeWithInterstitials) {
    config.gameConfig.CountersEnabled = false;
    StartGame();
    // Five more than the allowance, so a count that still ran would reach 0 and ask for a video.
    for (int i = 0; i < 25; ++i) Controller().HintManager().ShowHint(true);
    EXPECT_EQ(Hints().HintsRemaining(), 20);
    EXPECT_EQ(sdk.shows, 0);

    // One undo left and two moves made: the first undo takes the count from 1 to 0, the second
    // finds it at 0 and must bring an interstitial, not a rewarded video.
    PlayerController::SetUndosRemaining(1);
    MakeAMove();
    MakeAMove();
    Controller().UndoLastMove();  // no advertisement, the count falls
    EXPECT_EQ(PlayerController::UndosRemaining(), 0);
    EXPECT_EQ(sdk.shows, 0);
    Controller().UndoLastMove();  // at 0: an interstitial, after which the count is full again
    ASSERT_EQ(sdk.Showing(), AdFormat::Interstitial);
    sdk.Finish(true);
    Frames(2);
    EXPECT_TRUE(Controller().History().empty());
    // The count is exactly full: the undo that waited for the advertisement is not charged against
    // the new allowance.
    EXPECT_EQ(PlayerController::UndosRemaining(), table.settings->Config().UndosForRewardedAd);
}

// ---- The undo allowance -------------------------------------------------------------------------

TEST_F(AdsTable, TheUndoAtTheConfiguredCountComesWithAnInterstitialAndCountsDown) {
    StartGame();
    const GameConfig& game = table.settings->Config();
    // Puts the count right on the configured value, so the very next undo is the one that brings
    // an interstitial; afterwards the count is one lower.
    PlayerController::SetUndosRemaining(game.UndoModForInterstitial);
    MakeAMove();
    Controller().UndoLastMove();
    ASSERT_EQ(sdk.Showing(), AdFormat::Interstitial);
    EXPECT_EQ(Controller().History().size(), 1u);  // the undo waits for the advertisement
    sdk.Finish(true);
    Frames(2);
    EXPECT_TRUE(Controller().History().empty());
    EXPECT_EQ(PlayerController::UndosRemaining(), game.UndoModForInterstitial - 1);
    EXPECT_EQ(Placement("InterstitialAdCall"), "undoMoveAds");
}

struct UndoVideoCase {
    bool failToShow;
    bool watched;
    // The size of the full allowance comes from the configuration of a built table, which does not
    // exist when the cases are listed; hence the marker.
    int remainingAfter;  // -1: the full allowance
    friend void PrintTo(const UndoVideoCase& c, std::ostream* os) {
        *os << (c.failToShow ? "failing video" : c.watched ? "watched video" : "video closed early");
    }
};

class UndoVideoTest : public AdsTable, public ::testing::WithParamInterface<UndoVideoCase> {};

// Two moves and one undo must leave one entry: none would mean the undo ran twice, two that it was
// lost with the video. The allowance is refilled only by the watched video and otherwise stays at
// 0.
TEST_P(UndoVideoTest, TheUndoAtZeroIsMadeOnceWhateverTheVideoDid) {
    const UndoVideoCase& c = GetParam();
    StartGame();
    PlayerController::SetUndosRemaining(0);
    sdk.failToShow = c.failToShow;
    MakeAMove();
    MakeAMove();
    const int score = Controller().Score();
    Controller().UndoLastMove();
    sdk.Finish(c.watched);
    Frames(3);
    EXPECT_EQ(Controller().History().size(), 1u);
    EXPECT_EQ(Controller().Score(), score);  // a stock turn costs nothing to undo
    const int full = table.settings->Config().UndosForRewardedAd;
    EXPECT_EQ(PlayerController::UndosRemaining(), c.remainingAfter < 0 ? full : c.remainingAfter);
    EXPECT_FALSE(Controller().IsGamePaused);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoVideoTest,
                         ::testing::Values(UndoVideoCase{true, false, 0}, UndoVideoCase{false, false, 0},
                                           UndoVideoCase{false, true, -1}),
                         testcase::ReadableName());

// ---- The developer mode ---------------------------------------------------------------------------

struct CountingConsent : engine::StoredConsent {
    int loads = 0;
    // Counts the call and leaves the loading to the base class, so the form behaves as it does in
    // the other tests.
    void LoadForm() override {
        ++loads;
        StoredConsent::LoadForm();
    }
};

// Outlives the scene, as the services above do.
struct CountingServices {
    CountingConsent counting;
};

// CountingServices comes first among the bases so that the counting consent is destroyed after the
// scene that points to it.
struct DeveloperTable : CountingServices, AdsTable {
    DeveloperTable() { config.adsConsent = &counting; }
    DebugController& Panel() { return *table.layout->debugPanel; }
};

TEST_F(DeveloperTable, ThePanelLoadsTheConsentFormAsItOpensAndItsControlShowsIt) {
    StartGame();
    ASSERT_TRUE(counting.IsFormShown());  // the first start asks
    counting.Answer(true);
    // Read after the first start, which may have loaded the form itself, so the check measures the
    // opening of the panel alone.
    const int loadsBefore = counting.loads;
    Panel().Show();
    EXPECT_EQ(counting.loads, loadsBefore + 1);
    EXPECT_FALSE(counting.IsFormShown()) << "an answered question waits for the control";
    Panel().showConsent();
    EXPECT_TRUE(counting.IsFormShown());
}

TEST_F(DeveloperTable, TheHiddenGestureSwitchesTheAdvertisingLog) {
    StartGame();
    GameSettings& settings = *table.settings;
    // Opens the settings, presses three switches as often as the code in the settings says, and
    // closes them again. The numbers are read from the settings, so a changed code needs no change
    // here.
    auto gesture = [&] {
        settings.Show();
        Frames(20);
        const auto code = settings.developerModeCode;
        for (int i = 0; i < code[0]; ++i) settings.btnChangeOrientation->ChangeState();
        for (int i = 0; i < code[1]; ++i) settings.btnFinalAnimSwitch->ChangeState();
        for (int i = 0; i < code[2]; ++i) settings.btnTapMoveSwitch->ChangeState();
        settings.Hide();
        Frames(20);
    };
    EXPECT_FALSE(sdk.verboseLogging);
    gesture();
    ASSERT_TRUE(PlayerController::DebugMenuEnabled());
    EXPECT_TRUE(sdk.verboseLogging);
    // The same gesture a second time turns the mode off, and the SDK's logging must follow it in
    // both directions.
    gesture();
    ASSERT_FALSE(PlayerController::DebugMenuEnabled());
    EXPECT_FALSE(sdk.verboseLogging);
}

}  // namespace
}  // namespace klondike::testing
