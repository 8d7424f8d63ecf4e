// The desktop's house advertisements and the advertising key file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AdsKey.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StepDue.h"
#include "platform/desktop/HouseAds.h"

namespace {

using engine::AdFormat;
using engine::HouseAds;

// Writes each callback down as text in the order it arrives, so a test can compare the whole
// history with one vector. The flag of a rewarded closing is folded into the text, as "rewarded
// finished" or "rewarded unfinished".
struct Heard : engine::AdsListener {
    std::vector<std::string> said;
    void OnInterstitialShown() override { said.push_back("interstitial shown"); }
    void OnInterstitialClosed() override { said.push_back("interstitial closed"); }
    void OnInterstitialShowFailed() override { said.push_back("interstitial failed"); }
    void OnRewardedShown() override { said.push_back("rewarded shown"); }
    void OnRewardedClosed(bool finished) override { said.push_back(finished ? "rewarded finished" : "rewarded unfinished"); }
    void OnRewardedShowFailed() override { said.push_back("rewarded failed"); }
};

struct HouseAdsScene : ::testing::Test {
    // Declared before the scene and so destroyed after it: the pointer handed to SetListener stays
    // valid while the scene is torn down.
    Heard heard;
    engine::Scene scene;
    HouseAds* ads = nullptr;
    // The listener is set before the first step, so nothing said during that step could be missed.
    HouseAdsScene() {
        ads = &scene.CreateObject("ads").AddComponent<HouseAds>();
        ads->SetListener(&heard);
        scene.Step(0.01f);
    }
    // Advances the scene in steps of 0.1 s. Adding 0.5 rounds to the nearest count, so a product
    // that lands just under a whole number does not lose a step.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) scene.Step(0.1f);
    }
};

// Loading needs both Initialize and a full warm-up. The checks fall before the first, half way
// through the second and half a warm-up past its end.
TEST_F(HouseAdsScene, NothingIsLoadedBeforeTheInitialisationAndTheWarmUp) {
    EXPECT_FALSE(ads->IsLoaded(AdFormat::Interstitial));
    EXPECT_FALSE(ads->Show(AdFormat::Interstitial));
    ads->Initialize(std::string(48, 'k'), true);
    Seconds(HouseAds::WarmUpSeconds / 2);
    EXPECT_FALSE(ads->IsLoaded(AdFormat::Rewarded));
    Seconds(HouseAds::WarmUpSeconds);
    EXPECT_TRUE(ads->IsLoaded(AdFormat::Rewarded));
    EXPECT_TRUE(ads->IsLoaded(AdFormat::Interstitial));
    // The one entry comes from the early Show, which returns false and also tells the listener.
    // Loading itself is not announced.
    EXPECT_EQ(heard.said, (std::vector<std::string>{"interstitial failed"}));
}

// A loop that waits as long as the advertisements say sees each change when it comes: the
// warm-up ending, and every second of a card's countdown down to its close control.
TEST_F(HouseAdsScene, SaysWhenTheWarmUpEndsAndTheCountdownNextChanges) {
    EXPECT_EQ(ads->NextStepIn(), engine::NothingDue) << "nothing comes before the initialisation";
    ads->Initialize(std::string(48, 'k'), false);
    EXPECT_NEAR(ads->NextStepIn(), HouseAds::WarmUpSeconds, 1e-6);
    // A millisecond more than announced, so that rounding to float cannot leave the step just
    // short of the change.
    scene.Step(static_cast<float>(ads->NextStepIn()) + 1e-3f);
    EXPECT_TRUE(ads->IsLoaded(AdFormat::Interstitial));
    EXPECT_EQ(ads->NextStepIn(), engine::NothingDue);
    ASSERT_TRUE(ads->Show(AdFormat::Interstitial));
    int steps = 0;
    // The limit of ten steps makes a card whose control never comes fail the test instead of
    // hanging it.
    while (!ads->Card()->ButtonShown(0) && steps < 10) {
        const double wait = ads->NextStepIn();
        ASSERT_GT(wait, 0.0);
        // A longer wait would sleep through a change of the countdown, which comes every second.
        ASSERT_LE(wait, 1.0 + 1e-6);
        scene.Step(static_cast<float>(wait) + 1e-3f);
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(HouseAds::InterstitialSeconds)) << "one wake-up a second";
    EXPECT_TRUE(ads->Card()->ButtonShown(0));
    EXPECT_EQ(ads->NextStepIn(), engine::NothingDue) << "the card waits for the player";
}

struct CloseCase {
    AdFormat format;
    // Passed to Seconds, so it counts in tenths of a second.
    double watchedSeconds;
    bool closeShown;  // an interstitial's close control comes when its countdown ends
    // The last line heard; the one before it is the card being shown.
    const char* heardAtClose;
    friend void PrintTo(const CloseCase& c, std::ostream* os) {
        *os << (c.format == AdFormat::Rewarded ? "rewarded" : "interstitial") << " closed after " << c.watchedSeconds
            << " s";
    }
};

// The scene fixture is already a test, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class HouseAdsCloseTest : public HouseAdsScene, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HouseAdsCloseTest, TheCardStaysUntilClosedAndARewardedVideoFinishesOnlyAtTheEndOfItsCountdown) {
    const CloseCase& c = GetParam();
    ads->Initialize(std::string(48, 'k'), false);
    // One step beyond the warm-up, since a sum of 0.1f steps may end slightly below the exact
    // time.
    Seconds(HouseAds::WarmUpSeconds + 0.1);
    ASSERT_TRUE(ads->Show(c.format));
    EXPECT_EQ(ads->Showing(), c.format);
    EXPECT_FALSE(ads->IsLoaded(c.format));  // one on screen at a time
    ASSERT_NE(scene.Find("HouseAd"), nullptr);
    EXPECT_TRUE(scene.Find("HouseAd")->ActiveSelf());
    Seconds(c.watchedSeconds);
    EXPECT_EQ(ads->Showing(), c.format);  // nothing closes it but its control
    ASSERT_NE(ads->Card(), nullptr);
    EXPECT_EQ(ads->Card()->ButtonShown(0), c.closeShown);
    // Close does not depend on the control being shown: the interstitial closed after 0.5 s has
    // none yet and still closes.
    EXPECT_TRUE(ads->Close());
    EXPECT_FALSE(ads->Showing());
    // The card's object is still found after closing, only inactive, so Find alone does not tell
    // whether a card is up.
    EXPECT_FALSE(scene.Find("HouseAd")->ActiveSelf());
    ASSERT_EQ(heard.said.size(), 2u);
    EXPECT_EQ(heard.said.back(), c.heardAtClose);
    // With no card up, Close has nothing to do and returns false.
    EXPECT_FALSE(ads->Close());
    // The next one loads after another warm-up.
    EXPECT_FALSE(ads->IsLoaded(c.format));
    Seconds(HouseAds::WarmUpSeconds + 0.1);
    EXPECT_TRUE(ads->IsLoaded(c.format));
}

// A rewarded card shows its control with a second still to run, so it can be left early and then
// counts as unfinished. An interstitial shows it only after the countdown.
INSTANTIATE_TEST_SUITE_P(
    Cases, HouseAdsCloseTest,
    ::testing::Values(CloseCase{AdFormat::Rewarded, HouseAds::RewardedSeconds - 1, true, "rewarded unfinished"},
                      CloseCase{AdFormat::Rewarded, HouseAds::RewardedSeconds + 0.5, true, "rewarded finished"},
                      CloseCase{AdFormat::Interstitial, 0.5, false, "interstitial closed"},
                      CloseCase{AdFormat::Interstitial, HouseAds::InterstitialSeconds + 1, true, "interstitial closed"}),
    testcase::ReadableName());

// ---- The key file ---------------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    // Empty means that no file is written at all.
    std::string content;  // written to ads.json; "<folder>" makes a folder there instead
    // The expected result, empty for every file that yields no key.
    std::string key;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class AdsKeyFileTest : public ::testing::TestWithParam<KeyCase> {
protected:
    // The process id keeps test processes running side by side out of each other's folder. Cases
    // within one process share the name, so TearDown must empty it between them.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("klondike-adskey-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_P(AdsKeyFileTest, ReadsTheKeyOrNothing) {
    const KeyCase& c = GetParam();
    const auto path = dir / klondike::AdsKeyFileName;
    if (c.content == "<folder>")
        std::filesystem::create_directories(path);
    else if (!c.content.empty())
        std::ofstream(path) << c.content;
    EXPECT_EQ(klondike::ReadAdsAppKey(dir.string()), c.key);
}

// The huge case is well-formed JSON with a key of 10000 characters, so it is refused for its
// length and not for its syntax.
INSTANTIATE_TEST_SUITE_P(
    Files, AdsKeyFileTest,
    ::testing::Values(KeyCase{"no file", "", ""}, KeyCase{"a key", R"({"appKey": "abc"})", "abc"},
                      KeyCase{"not json", "appKey=abc", ""}, KeyCase{"a number", R"({"appKey": 5})", ""},
                      KeyCase{"an array", R"(["abc"])", ""}, KeyCase{"a folder", "<folder>", ""},
                      KeyCase{"huge", R"({"appKey": ")" + std::string(10000, 'k') + R"("})", ""}),
    testcase::ReadableName());

}  // namespace
