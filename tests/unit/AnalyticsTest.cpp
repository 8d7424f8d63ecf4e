// The analytics service of the desktop (JSON lines in the data folder, rotated at a size limit,
// written off the caller's thread) and the game's event vocabulary on top of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/system/Log.h"
#include "platform/analytics/MemoryAnalytics.h"
#include "services/AnalyticsController.h"

namespace fs = std::filesystem;
using engine::AnalyticsParameters;
using engine::JsonLinesAnalytics;
using klondike::AnalyticsController;

namespace {

// Exercises two layers of event logging: a service that writes each event as one JSON line into a
// folder, and the static controller that turns game calls into named events with ordered
// parameters. The fixture gives each file test its own directory, named after the process id and
// the test, so parallel runs do not share files. Those tests log through a real service, wait for
// it by Flush or by its destructor, then parse what is on disk. The controller tests install an
// in-memory service that lives on the stack, so the pointer has to be set back to null before the
// test returns.
struct AnalyticsFolder : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("klondike-analytics-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died earlier under the same process id would leave its lines here and upset
        // the counts.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The log lines of a service that logs one event and goes.
    std::vector<std::string> LinesOfOneEvent() const {
        std::vector<std::string> lines;
        // The sink writes into a local vector by reference, so the previous sink has to be back
        // before this method returns. The service lives in the inner scope so that whatever it
        // logs while shutting down is still caught.
        auto old = engine::Log::SetSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        {
            JsonLinesAnalytics service(folder.string());
            service.LogEvent("E", {});
            service.Flush();
        }
        engine::Log::SetSink(old);
        return lines;
    }
    std::vector<nlohmann::json> Lines(const char* file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / file);
        // A missing file gives an empty vector, while a half-written line makes the parser throw
        // and fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST(AnalyticsLine, NameTimeAndParametersWithTheirKinds) {
    // Each parameter becomes a [key, kind, value] triple, which keeps the order and the number
    // kind: -12 goes out as "int" and 1.5 as "double".
    const AnalyticsParameters params = {{"rules", std::string("Windows")}, {"score", std::int64_t{-12}}, {"time", 1.5}};
    EXPECT_EQ(JsonLinesAnalytics::Line("WinGame", "2026-12-25T12:00:00.000Z", params),
              R"({"name":"WinGame","time":"2026-12-25T12:00:00.000Z","params":[["rules","string","Windows"],)"
              R"(["score","int",-12],["time","double",1.5]]})");
    // A value that is not UTF-8 is replaced, never thrown on.
    EXPECT_NO_THROW(JsonLinesAnalytics::Line("x", "t", {{"k", std::string("\xff\xfe")}}));
}

TEST_F(AnalyticsFolder, EventsArriveInOrderAndAllOfThemBeforeTheServiceGoes) {
    {
        JsonLinesAnalytics service(folder.string());
        // There is no Flush here on purpose: the destructor at the closing brace has to write out
        // whatever is still queued.
        for (int i = 0; i < 200; ++i) service.LogEvent("E" + std::to_string(i), {{"i", std::int64_t{i}}});
    }
    const auto lines = Lines(JsonLinesAnalytics::FileName);
    ASSERT_EQ(lines.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(lines[i]["name"], "E" + std::to_string(i));
        EXPECT_EQ(lines[i]["params"][0][2], i);
        // A time such as 2026-12-25T12:00:00.000Z has 10 characters of date, a T, 12 of time and a
        // Z: 24.
        EXPECT_EQ(lines[i]["time"].get<std::string>().size(), 24u);
    }
}

TEST_F(AnalyticsFolder, AFullFileBecomesTheOlderOneAndTheNewestEventsAreKept) {
    // One of these lines takes about 76 bytes with its newline, so five fit into 400 and the 40
    // events rotate the file several times.
    const std::size_t limit = 400;
    JsonLinesAnalytics service(folder.string(), limit);
    for (int i = 0; i < 40; ++i) {
        service.LogEvent("Event", {{"i", std::int64_t{i}}});
        service.Flush();  // one batch each, so that every line can start a new file
    }
    const auto older = Lines(JsonLinesAnalytics::RotatedFileName), newer = Lines(JsonLinesAnalytics::FileName);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_LE(fs::file_size(folder / JsonLinesAnalytics::FileName), limit);
    EXPECT_LE(fs::file_size(folder / JsonLinesAnalytics::RotatedFileName), limit);
    // Read one after the other, the two files are the latest events without a gap.
    std::vector<int> order;
    for (const auto* part : {&older, &newer})
        for (const auto& line : *part) order.push_back(line["params"][0][2]);
    EXPECT_EQ(order.back(), 39);
    // The first number is left unchecked because the earliest events went with the files that were
    // replaced. A step of exactly one also covers the seam between the two files, where a line
    // could be lost or written twice.
    for (std::size_t k = 1; k < order.size(); ++k) EXPECT_EQ(order[k], order[k - 1] + 1);
}

TEST_F(AnalyticsFolder, ALinkPlantedWhereTheFileGoesIsNotFollowed) {
    const fs::path victim = folder / "victim.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, folder / JsonLinesAnalytics::FileName);
    const auto warnings = LinesOfOneEvent();
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    // One refused event gives one log line, even though both Flush and the destructor run
    // afterwards.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("analytics"), std::string::npos);
}

// A pipe without a reader held the worker in `open`, and the quit joined it: the game never ended.
// With a reader, the events went down the pipe.
TEST_F(AnalyticsFolder, APipeOrAFolderWhereTheFileGoesGetsNoEventsAndHoldsNothingUp) {
    const fs::path path = folder / JsonLinesAnalytics::FileName;
    for (const char* kind : {"pipe", "pipe with a reader", "folder"}) {
        SCOPED_TRACE(kind);
        // The round before leaves a pipe here, and mkfifo fails on a path that exists.
        fs::remove_all(path);
        int reader = -1;
        if (std::string(kind) == "folder") {
            fs::create_directory(path);
        } else {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            // Without O_NONBLOCK this open would itself wait for a writer. With the read end open,
            // opening the pipe for writing succeeds, so the service cannot rely on a failed open
            // to notice it.
            if (std::string(kind) == "pipe with a reader") reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        }
        EXPECT_EQ(LinesOfOneEvent().size(), 1u);
        if (reader >= 0) {
            char byte;
            // Zero means end of file: no bytes are waiting and no writer holds the pipe. A written
            // event would give 1.
            EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing went down the pipe";
            ::close(reader);
        }
    }
}

TEST(AnalyticsController, TheGameParametersComeInTheirFixedOrderWithCapitalisedFlags) {
    klondike::GameParameters g;
    g.rules = "Windows";
    g.deckType = "ThreeOnThree";
    g.timerEnabled = true;
    g.maxThreeFlipsEnabled = true;
    g.score = 42;
    g.time = 12.5;
    g.undos = 5;
    g.playerInkwl = 0.25;
    const AnalyticsParameters p = AnalyticsController::Parameters(g);
    const std::vector<std::string> keys = {
        "rules", "deck_type", "settings_rotation_enabled", "settings_timer_enabled", "settings_move_by_tap_enabled",
        "settings_final_animation_enabled", "settings_hints_enabled", "settings_bg_animation_enabled",
        "settings_max_three_flips_enabled", "score", "time", "hints", "undos", "shuffleId", "shuffle_encoded",
        "shuffle1", "shuffle2", "player_rating", "player_rating_v2", "player_stage", "player_inkwl",
        "player_difficulty"};
    // The checks below index up to 20, so a wrong size has to stop the test here.
    ASSERT_EQ(p.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(p[i].key, keys[i]) << i;
    // Flags travel as text. std::get throws when the value holds another kind, so these lines
    // check the kind as well as the content.
    EXPECT_EQ(std::get<std::string>(p[2].value), "False");
    EXPECT_EQ(std::get<std::string>(p[3].value), "True");
    EXPECT_EQ(std::get<std::string>(p[8].value), "True");
    EXPECT_EQ(std::get<std::int64_t>(p[9].value), 42);
    EXPECT_EQ(std::get<double>(p[10].value), 12.5);
    EXPECT_EQ(std::get<std::int64_t>(p[12].value), 5);
    EXPECT_EQ(std::get<double>(p[20].value), 0.25);
}

TEST(AnalyticsController, EveryEventGoesToTheInstalledServiceOnlyWithItsOwnKeys) {
    engine::MemoryAnalytics memory;
    AnalyticsController::AdCallEvent("hintAds");  // no service yet: dropped
    AnalyticsController::SetService(&memory);
    AnalyticsController::AdCallEvent("hintAds");
    AnalyticsController::AdNotShownEvent("endGame", "adNotLoaded", "");
    AnalyticsController::UndoMoveEvent("Standard", "OneOnOne", 17);
    AnalyticsController::LevelStartEvent({});
    AnalyticsController::ShowAdFailedEvent();
    AnalyticsController::SetService(nullptr);
    EXPECT_EQ(memory.Names(), (std::vector<std::string>{"InterstitialAdCall", "InterstitialAdNotShown", "UndoMove",
                                                        engine::AnalyticsService::LevelStartEventName,
                                                        "ShowAdFailed"}));
    // The empty network stays in the list as a parameter of its own.
    EXPECT_EQ(memory.events[1].parameters,
              (AnalyticsParameters{{"placement", std::string("endGame")},
                                   {"error", std::string("adNotLoaded")},
                                   {"network", std::string("")}}));
    EXPECT_EQ(memory.events[2].parameters,
              (AnalyticsParameters{{"rules", std::string("Standard")},
                                   {"deck_type", std::string("OneOnOne")},
                                   {"shuffleId", std::int64_t{17}}}));
    EXPECT_TRUE(memory.events[4].parameters.empty());
}

}  // namespace
