// The tuning records filled from the remote configuration: absent, partial, malformed and
// unavailable services, and the flag published after the records.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "platform/system/Log.h"
#include "platform/remote/MemoryRemoteConfig.h"
#include "platform/scene/Scene.h"
#include "progress/PlayerRating.h"
#include "progress/RatingRecords.h"
#include "progress/ServicesInit.h"

namespace klondike {
namespace {

// Starts the services component in a throwaway scene against an in-memory remote configuration,
// then checks which tuning records PlayerRating ends up holding. SetUp installs the fake service,
// clears the flag and plants odd records; a test fills remoteValues, calls StartServices and reads
// the shared PlayerRating statics. The RatingRecords tests skip the component and call FromJson on
// the record types directly, for the accepted ranges and the text round trip. The service, the log
// sink and the records are static state, so TearDown resets them or one test would see what
// another left.
struct ServicesInitTest : ::testing::Test {
    engine::MemoryRemoteConfig* service = nullptr;
    std::vector<std::string> log;
    engine::Log::Sink previousSink;

    void SetUp() override {
        auto owned = std::make_unique<engine::MemoryRemoteConfig>();
        service = owned.get();
        engine::RemoteConfig::SetInstance(std::move(owned));
        engine::KeyValueStore::SetInstance(nullptr);
        // The flag is static and stays set after an earlier test, so without this line the checks
        // that a start sets it would prove nothing.
        PlayerRating::isAssigned = false;
        // Records that are plainly not the defaults, so that a record left alone shows.
        PlayerRating::irData = std::make_shared<const IRData>(IRData{1, 2, 3, 4, 5, 6, 7});
        PlayerRating::mstData = std::make_shared<const MSTData>(MSTData{9, 9, 9, 9, 9, 9});
        previousSink = engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { log.push_back(m); });
    }
    void TearDown() override {
        // The sink installed by SetUp captures this fixture, so it has to go before the fixture is
        // destroyed, or the next message logged would write into a dead vector.
        engine::Log::SetSink(previousSink);
        engine::RemoteConfig::SetInstance(nullptr);
        PlayerRating::irData = std::make_shared<const IRData>();
        PlayerRating::mstData = std::make_shared<const MSTData>();
        // SetUp plants nothing here, but a test may have filled it from a remote value, such as
        // the chance of 12.5, and that must not reach the next one.
        PlayerRating::rateGameDialogData = std::make_shared<const RateGameDialogData>();
    }
    // One start of the component, as the scene gives it its first frame.
    void StartServices() {
        engine::Scene scene;
        scene.CreateObject("services").AddComponent<ServicesInit>();
        // A single step is all the component gets, so the fetch and the filling of the records
        // must both finish within it for the checks to hold.
        scene.Step(1.0f / 60);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

void ExpectDefaultIR(const IRData& ir) {
    const IRData d;
    EXPECT_EQ(std::tie(ir.Default, ir.Min, ir.Max, ir.WinGame, ir.LoseGame, ir.UndoMove, ir.TakeHint),
              std::tie(d.Default, d.Min, d.Max, d.WinGame, d.LoseGame, d.UndoMove, d.TakeHint));
}

void ExpectDefaultMST(const MSTData& m) {
    const MSTData d;
    EXPECT_EQ(std::tie(m.Stage1, m.Stage2, m.Stage3, m.Stage4, m.Stage5, m.range),
              std::tie(d.Stage1, d.Stage2, d.Stage3, d.Stage4, d.Stage5, d.range));
}

TEST_F(ServicesInitTest, WithNoRemoteValuesTheDefaultsApplyAndTheFlagIsSet) {
    StartServices();
    EXPECT_EQ(service->fetchCount, 1);
    EXPECT_TRUE(PlayerRating::isAssigned.load());
    ExpectDefaultIR(*PlayerRating::irData.load());
    ExpectDefaultMST(*PlayerRating::mstData.load());
    EXPECT_EQ(PlayerRating::rateGameDialogData.load()->MaximumRejections, 5);
    EXPECT_TRUE(Logged("irData:{\"Default\":500,\"Min\":1,\"Max\":1000,\"WinGame\":13,\"LoseGame\":5,\"UndoMove\":1,\"TakeHint\":1}"));
    EXPECT_TRUE(Logged("mstData:{\"Stage1\":1.3,\"Stage2\":1.5,\"Stage3\":1.7,\"Stage4\":1.9,\"Stage5\":2.1,\"range\":0.6}"));
    EXPECT_EQ(RateGameDialogData::DefaultValuesString(),
              "{\"ShowChancePercentage\":100,\"MaximumRejections\":5,\"DisableAdsGamesAmount\":15}");
}

TEST_F(ServicesInitTest, APartialValueKeepsTheOtherMembersAndSetsTheStartingRating) {
    // Inside IR just Default is sent, so the Min, Max and WinGame checked below have to come from
    // the built-in record, not from the 1 to 7 planted by SetUp.
    service->remoteValues = engine::RemoteConfig::Values{{"IR", R"({"Default":600})"}, {"RateGameDialog", R"({"ShowChancePercentage":12.5})"}};
    StartServices();
    const auto ir = PlayerRating::irData.load();
    EXPECT_EQ(ir->Default, 600);
    EXPECT_EQ(ir->Min, 1);
    EXPECT_EQ(ir->Max, 1000);
    EXPECT_EQ(ir->WinGame, 13);
    EXPECT_EQ(PlayerRating::RatingPointsV2(), 600);
    EXPECT_EQ(PlayerRating::rateGameDialogData.load()->ShowChancePercentage, 12.5f);
    // Not sent at all: the in-app default, which is the built-in record.
    ExpectDefaultMST(*PlayerRating::mstData.load());
}

TEST_F(ServicesInitTest, AValueThatIsNoRecordKeepsTheBuiltInRecordAndSaysWhy) {
    const std::map<std::string, std::string> bad = {
        {"not JSON", "{Stage1: 2"},
        {"not an object", "[2.0, 2.0]"},
        {"a member of the wrong type", R"({"Stage1":"2.5"})"},
        {"a number no float holds", R"({"Stage1":1e39})"},
    };
    for (const auto& [why, text] : bad) {
        SCOPED_TRACE(why);
        log.clear();
        // Max 900 is a plain integer beside the bad WinGame, yet the whole record is refused: Max
        // must still be 1000 afterwards, not 900.
        service->remoteValues = engine::RemoteConfig::Values{{"mStV2", text}, {"IR", R"({"Max":900,"WinGame":1.5})"}};
        StartServices();
        ExpectDefaultMST(*PlayerRating::mstData.load());
        ExpectDefaultIR(*PlayerRating::irData.load());  // an integer member given a fraction
        EXPECT_TRUE(Logged("mStV2")) << "the log names the key";
        EXPECT_TRUE(PlayerRating::isAssigned.load());
    }
}

TEST(RatingRecords, IntegersBeyondTheirRangeAreRefusedNotWrapped) {
    // These are 2^64 - 1, one above the largest int and one below the smallest. Cut down to 32
    // bits they would become -1, -2147483648 and 2147483647, which look like ordinary numbers.
    for (const char* text : {R"({"Max":18446744073709551615})", R"({"Max":2147483648})", R"({"Max":-2147483649})"}) {
        std::string why;
        EXPECT_FALSE(IRData::FromJson(text, why)) << text;
        EXPECT_NE(why.find("out of range"), std::string::npos) << text;
    }
}

// Values an int holds but the game cannot use: a rating default near the int's limit overflowed
// the difficulty's sum, and wrapped to a negative rating in a release build.
TEST(RatingRecords, ValuesOutsideWhatTheGameUsesAreRefused) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const auto check = [](const auto& cases, const auto& fromJson) {
        for (const Case& c : cases) {
            std::string why;
            EXPECT_EQ(fromJson(c.text, why).has_value(), c.accepted) << c.text << ": " << why;
        }
    };
    // The last row marks values still accepted: a WinGame of -10000 passes where 10001 does not.
    // Min 900 with Max 800 is refused although both lie within the 0 to 1000000 of that row, so
    // the members are checked against one another too.
    const Case ir[] = {
        {R"({"Default":2147483000})", false},
        {R"({"Min":-2147483648,"Max":2147483647})", false},
        {R"({"Min":-1})", false},
        {R"({"WinGame":10001})", false},
        {R"({"Min":900,"Max":800})", false},
        {R"({"Default":0,"Min":0,"Max":1000000,"WinGame":-10000,"TakeHint":10000})", true},
    };
    check(ir, IRData::FromJson);
    const Case mst[] = {{R"({"Stage5":-3.4028234e38})", false}, {R"({"range":101})", false},
                        {R"({"Stage1":-0.5})", false},          {R"({"Stage1":0,"range":100})", true}};
    check(mst, MSTData::FromJson);
    const Case rate[] = {{R"({"ShowChancePercentage":100.5})", false}, {R"({"MaximumRejections":-1})", false},
                         {R"({"DisableAdsGamesAmount":2000000})", false},
                         {R"({"ShowChancePercentage":100,"MaximumRejections":0})", true}};
    check(rate, RateGameDialogData::FromJson);
}

TEST(RatingRecords, AFloatRecordWrittenOutReadsBackToTheSameText) {
    for (const char* text :
         {R"({"Stage2":-0.0})", R"({"Stage2":-0})", R"({"range":1e-45})", R"({"Stage5":99.99999})", R"({"Stage1":0.1})"}) {
        std::string why;
        const auto record = MSTData::FromJson(text, why);
        ASSERT_TRUE(record) << text << ": " << why;
        // The record is compared with its own rereading as text, since == on floats would call -0
        // and 0 equal and miss a lost sign.
        const auto again = MSTData::FromJson(record->ToString(), why);
        ASSERT_TRUE(again) << record->ToString() << ": " << why;
        EXPECT_EQ(again->ToString(), record->ToString()) << text;
    }
}

TEST_F(ServicesInitTest, WithTheServicesUnavailableStartUpStillGetsTheDefaults) {
    service->dependencies = engine::ServicesStatus::Unavailable;
    // A value is waiting although no fetch may happen, so a Default of 600 in the record would
    // betray that the service was read anyway.
    service->remoteValues = engine::RemoteConfig::Values{{"IR", R"({"Default":600})"}};
    StartServices();
    EXPECT_EQ(service->fetchCount, 0);
    EXPECT_TRUE(PlayerRating::isAssigned.load());
    ExpectDefaultIR(*PlayerRating::irData.load());
}

}  // namespace
}  // namespace klondike
