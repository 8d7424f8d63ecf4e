// The house advertisements of the real game, from a fresh data folder with no advertising key:
// the consent question at the first start, the interstitial of the second restart with its close
// control after the countdown, a rewarded advertisement refilling the hints, and the settings'
// switch or --no-ads that turn all of it off.
#include "e2e/GameRun.h"

#include "CaseName.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "services/HintCountForAds.h"

using namespace e2e;

namespace {
// The card's only button sits 385 below the middle of a 1080 x 1920 screen.
const std::string CloseControl = "tap 540 1345\n";
// The consent card's first button ("yes") at the left of the same row.
const std::string ConsentYes = "tap 350 1345\n";

class AdsTest : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        defaultArguments.clear();
        fs::create_directories(Path("data"));
    }
    void WriteKey(const std::string& key) { std::ofstream(Path("data") / "ads.json") << nlohmann::json{{"appKey", key}}; }
    std::string Dump(const std::string& name) { return "dump " + Path(name).string() + "\n"; }
    std::string Analytics() {
        std::ifstream in(Path("data") / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The counter badges on screen (the hint's and the undo's).
    static int Badges(const nlohmann::json& dump) {
        int n = 0;
        for (const auto& e : dump["canvas"]) n += e["name"] == "Counter" ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST_F(AdsTest, AFreshStartAsksForConsentAndTheSecondRestartShowsTheHouseInterstitial) {
    const std::string script = "wait 2\n" + Dump("consent.json") + "key Return\nwait 1.5\n" + Dump("accepted.json") +
                               "key N\nwait 1\n" + Dump("first.json") + "key N\nwait 1\n" + Dump("second.json") +
                               "screenshot " + Path("ad.png").string() + "\nkey Z\nkey N\n" + CloseControl +
                               "wait 0.2\n" + Dump("covered.json") + "wait 5\n" + CloseControl + "wait 1\n" +
                               Dump("closed.json") + "quit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 4 --verbose"), 0) << Stderr();
    KeepForLooking("ad.png", "house-interstitial.png");

    const auto consent = ReadJson(Path("consent.json"));
    EXPECT_TRUE(consent["consentQuestion"].get<bool>());
    EXPECT_TRUE(consent["adsOn"].get<bool>());
    EXPECT_TRUE(consent["countersShown"].get<bool>());
    EXPECT_EQ(Badges(consent), 2);
    EXPECT_FALSE(ReadJson(Path("accepted.json"))["consentQuestion"].get<bool>());
    EXPECT_TRUE(ReadJson(Path("first.json"))["ad"].is_null());
    EXPECT_EQ(ReadJson(Path("second.json"))["ad"], "interstitial");
    EXPECT_EQ(PngSize(Path("ad.png")), (std::pair<std::uint32_t, std::uint32_t>(1080, 1920)));
    // Neither the table's keys nor its close control end it before its countdown has run.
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
}

TEST_F(AdsTest, ARewardedAdvertisementWatchedToTheEndRefillsTheHints) {
    {
        // The allowance used up in an earlier run, and the question answered then.
        const auto store = engine::SqliteKeyValueStore::Open((Path("data") / engine::SqliteKeyValueStore::FileName).string());
        store->SetInt(klondike::HintCountForAds::PLAYER_PREFS_KEY, 0);
        store->SetInt("AdsConsent", 0);
    }
    const std::string script = "wait 2\n" + Dump("empty.json") + "key H\nwait 0.5\n" + Dump("asking.json") +
                               "screenshot " + Path("rewarded.png").string() + "\nwait 10.5\n" + CloseControl +
                               "wait 1\n" + Dump("refilled.json") + "quit\n";
    ASSERT_EQ(RunScript(script, "--headless --size 1080x1920 --seed 4"), 0) << Stderr();
    KeepForLooking("rewarded.png", "house-rewarded.png");

    const auto empty = ReadJson(Path("empty.json"));
    EXPECT_FALSE(empty["consentQuestion"].get<bool>());
    EXPECT_EQ(empty["allowances"]["hints"], 0);
    EXPECT_EQ(ReadJson(Path("asking.json"))["ad"], "rewarded");
    const auto refilled = ReadJson(Path("refilled.json"));
    EXPECT_TRUE(refilled["ad"].is_null());
    EXPECT_EQ(refilled["allowances"]["hints"], 20);
    EXPECT_NE(Analytics().find("\"hintAds\""), std::string::npos);
}

// Both ways of turning advertisements off: the settings' switch and --no-ads.
struct OffCase {
    const char* name;
    const char* settings;   // the settings file's text
    const char* arguments;  // after the usual ones
    bool switchOn;          // what the settings then say of the switch
    friend void PrintTo(const OffCase& c, std::ostream* os) { *os << c.name; }
};

class AdsOffTest : public AdsTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(AdsOffTest, AsksNothingShowsNothingAndHidesTheCounters) {
    const OffCase& c = GetParam();
    std::ofstream(Path("data") / "settings.json") << c.settings;
    ASSERT_EQ(RunScript("wait 2\n" + Dump("start.json") + "key N\nwait 1.5\nkey N\nwait 1\n" + Dump("restarted.json") +
                            "quit\n",
                        std::string("--headless --size 1080x1920") + c.arguments),
              0)
        << Stderr();
    const auto start = ReadJson(Path("start.json"));
    EXPECT_FALSE(start["consentQuestion"].get<bool>());
    EXPECT_FALSE(start["adsOn"].get<bool>());
    EXPECT_FALSE(start["countersShown"].get<bool>());
    EXPECT_EQ(start["settings"]["adsEnabled"].get<bool>(), c.switchOn);
    const auto restarted = ReadJson(Path("restarted.json"));
    EXPECT_TRUE(restarted["ad"].is_null());
    EXPECT_EQ(Badges(restarted), 0);
    EXPECT_EQ(Analytics().find("\"InterstitialAdCall\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, AdsOffTest,
                         ::testing::Values(OffCase{"the settings switch", R"({"AdsEnabled":false})", "", false},
                                           OffCase{"no ads on the command line", "{}", " --no-ads", true}),
                         testcase::ReadableName());

TEST_F(AdsTest, AnInvalidKeyOfAnotherNetworkLeavesAdvertisementsOffButTheAnswerIsKept) {
    WriteKey("short");
    ASSERT_EQ(RunScript("wait 2\n" + ConsentYes + "wait 0.5\n" + Dump("answered.json") + "quit\n",
                        "--headless --size 1080x1920"),
              0)
        << Stderr();
    EXPECT_FALSE(ReadJson(Path("answered.json"))["consentQuestion"].get<bool>());
    ASSERT_EQ(RunScript("wait 2\n" + Dump("again.json") + "key N\nwait 1\nkey N\nwait 1\n" + Dump("restarted.json") +
                            "quit\n",
                        "--headless --size 1080x1920"),
              0)
        << Stderr();
    EXPECT_FALSE(ReadJson(Path("again.json"))["consentQuestion"].get<bool>());
    EXPECT_TRUE(ReadJson(Path("restarted.json"))["ad"].is_null());
    EXPECT_NE(Analytics().find("\"adNotLoaded\""), std::string::npos);
}
