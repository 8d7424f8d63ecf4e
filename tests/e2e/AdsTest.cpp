// The house advertisements of the real game: the consent question at the first start, the
// interstitial of the second restart on screen, and its close control.
#include "e2e/GameRun.h"

using namespace e2e;

namespace {
// The card's only button sits 380 below the middle of a 1080 x 1920 screen.
const std::string CloseControl = "tap 540 1340\n";
// The consent card's first button ("yes") at the left of the same row.
const std::string ConsentYes = "tap 345 1340\n";

// Runs the game on scripts and judges it by what it leaves behind: JSON dumps, a screenshot, the
// analytics log and stderr. Each test first writes a key into the data folder, then starts the
// game, and reads the files only once the run has ended with status 0. The order inside a script
// matters, since each dump records the state between two inputs.
class AdsTest : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        defaultArguments.clear();
        // WriteKey needs this folder before the game has ever run: an ofstream does not create
        // directories and would fail without a word.
        fs::create_directories(Path("data"));
    }
    void WriteKey(const std::string& key) { std::ofstream(Path("data") / "ads.json") << nlohmann::json{{"appKey", key}}; }
    std::string Dump(const std::string& name) { return "dump " + Path(name).string() + "\n"; }
    // A missing log gives an empty string, so a search for what must be absent proves something
    // only beside one for what must be present.
    std::string Analytics() {
        std::ifstream in(Path("data") / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
}  // namespace

TEST_F(AdsTest, TheSecondRestartShowsTheHouseInterstitialUntilItIsClosed) {
    const std::string key(48, 'k');
    WriteKey(key);
    // Return answers the consent question with yes; each N is a restart. Z and N are then pressed
    // under the advertisement, and covered.json is taken before the tap that closes it.
    const std::string script = "wait 2\n" + Dump("consent.json") + "key Return\nwait 1.5\n" + Dump("accepted.json") +
                               "key N\nwait 1\n" + Dump("first.json") + "key N\nwait 1\n" + Dump("second.json") +
                               "screenshot " + Path("ad.png").string() + "\nkey Z\nkey N\nwait 0.2\n" +
                               Dump("covered.json") + CloseControl + "wait 1\n" + Dump("closed.json") + "quit\n";
    // The taps fit this size only: 1080 / 2 = 540 across, 1920 / 2 + 380 = 1340 down.
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 4 --verbose"), 0) << Stderr();

    EXPECT_TRUE(ReadJson(Path("consent.json"))["consentQuestion"].get<bool>());
    EXPECT_FALSE(ReadJson(Path("accepted.json"))["consentQuestion"].get<bool>());
    EXPECT_TRUE(ReadJson(Path("first.json"))["ad"].is_null());
    const auto second = ReadJson(Path("second.json"));
    EXPECT_EQ(second["ad"], "interstitial");
    // The outer parentheses keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(PngSize(Path("ad.png")), (std::pair<std::uint32_t, std::uint32_t>(1080, 1920)));
    // The table's keys do nothing under the advertisement.
    EXPECT_EQ(ReadJson(Path("covered.json"))["ad"], "interstitial");
    const auto closed = ReadJson(Path("closed.json"));
    EXPECT_TRUE(closed["ad"].is_null());
    EXPECT_TRUE(closed["playable"].get<bool>());

    const std::string events = Analytics();
    EXPECT_NE(events.find("\"AdConsentAccepted\""), std::string::npos);
    EXPECT_NE(events.find("\"PERSONALIZED\""), std::string::npos);
    EXPECT_NE(events.find("\"InterstitialAdShown\""), std::string::npos);
    EXPECT_NE(events.find("\"resetGame\""), std::string::npos);
    EXPECT_NE(events.find("\"InterstitialAdClosed\""), std::string::npos);
    // The key opens the SDK and is never told to anyone.
    EXPECT_EQ(Stderr().find(key), std::string::npos);
    EXPECT_EQ(events.find(key), std::string::npos);
}

TEST_F(AdsTest, TheConsentAnswerIsKeptAndAnInvalidKeyLeavesAdvertisementsOff) {
    WriteKey("short");
    ASSERT_EQ(RunScript("wait 2\n" + ConsentYes + "wait 0.5\n" + Dump("answered.json") + "quit\n",
                        "--headless --size 1080x1920"),
              0)
        << Stderr();
    EXPECT_FALSE(ReadJson(Path("answered.json"))["consentQuestion"].get<bool>());
    // Nothing is cleared between the runs and this script gives no answer, so the question can
    // stay away only through what the first run stored.
    ASSERT_EQ(RunScript("wait 2\n" + Dump("again.json") + "key N\nwait 1\nkey N\nwait 1\n" + Dump("restarted.json") +
                            "quit\n",
                        "--headless --size 1080x1920"),
              0)
        << Stderr();
    EXPECT_FALSE(ReadJson(Path("again.json"))["consentQuestion"].get<bool>());
    // Two restarts, as many as bring the interstitial with a 48-character key.
    EXPECT_TRUE(ReadJson(Path("restarted.json"))["ad"].is_null());
    EXPECT_NE(Analytics().find("\"adNotLoaded\""), std::string::npos);
}

TEST_F(AdsTest, NoAdsAsksNothingAndShowsNothing) {
    // The same key as in the interstitial test, so that the absence comes from --no-ads and not
    // from the key.
    WriteKey(std::string(48, 'k'));
    ASSERT_EQ(RunScript("wait 2\n" + Dump("start.json") + "key N\nwait 1.5\nkey N\nwait 1\n" + Dump("restarted.json") +
                            "quit\n",
                        "--headless --size 1080x1920 --no-ads"),
              0)
        << Stderr();
    EXPECT_FALSE(ReadJson(Path("start.json"))["consentQuestion"].get<bool>());
    EXPECT_TRUE(ReadJson(Path("restarted.json"))["ad"].is_null());
}
