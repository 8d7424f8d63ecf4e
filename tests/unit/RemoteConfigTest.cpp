// The local remote configuration: the file as the server, failures, the cache, and the worker
// thread that completes a fetch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "platform/remote/LocalRemoteConfig.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;
using engine::FetchStatus;
using engine::LocalRemoteConfig;

namespace {

// Runs the configuration service against a JSON file that stands in for the server. A test writes
// the file, fetches it on a worker thread, activates the result and reads values by key, with the
// defaults from SetUp answering where nothing fetched applies. The folder name joins the process
// id and the test name, so tests running at the same time do not share a file. The folder, file
// and service members must stay in this order, as each is initialised from the one before.
class LocalRemoteConfigTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("klondike-rc-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string file = (folder / "remote_config.json").string();
    LocalRemoteConfig service{file};

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The level is global: it is raised to keep the expected fetch failures out of the test
        // output, and TearDown puts it back to Info for other tests.
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        service.SetDefaults({{"IR", "default IR"}, {"mStV2", "default mst"}});
    }
    void TearDown() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        fs::remove_all(folder);
    }
    void Write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

    // Fetches and activates; returns the status and whether the completion ran off this thread.
    std::pair<FetchStatus, bool> FetchAndActivate(int cacheSeconds = 60) {
        std::promise<std::pair<FetchStatus, bool>> done;
        const auto caller = std::this_thread::get_id();
        // The completion arrives on another thread, so the promise hands its status back and the
        // wait below turns the fetch into a plain sequential call. A completion that never came
        // would hang the test.
        service.Fetch(std::chrono::seconds(cacheSeconds), [&done, caller](FetchStatus status) {
            done.set_value({status, std::this_thread::get_id() != caller});
        });
        const auto result = done.get_future().get();
        // Activates after a failed fetch too, so the failure tests also show that activating then
        // leaves the defaults in place.
        service.Activate();
        return result;
    }
};

TEST_F(LocalRemoteConfigTest, WithoutAFileTheFetchFailsAndTheDefaultsAnswer) {
    const auto [status, onWorker] = FetchAndActivate();
    EXPECT_EQ(status, FetchStatus::Failure);
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(service.GetString("IR"), "default IR");
    EXPECT_EQ(service.GetString("unknown"), "");
}

TEST_F(LocalRemoteConfigTest, TheFileGivesTheValuesOfItsMembersAndTheRestKeepTheirDefaults) {
    // The two members differ in kind: IR is a JSON string and comes back unescaped, while
    // RateGameDialog is an object and comes back as compact text, without the space after its
    // colon.
    Write(R"({"IR": "{\"Default\":600}", "RateGameDialog": {"MaximumRejections": 2}})");
    EXPECT_EQ(FetchAndActivate().first, FetchStatus::Success);
    EXPECT_EQ(service.GetString("IR"), R"({"Default":600})");
    EXPECT_EQ(service.GetString("RateGameDialog"), R"({"MaximumRejections":2})");
    EXPECT_EQ(service.GetString("mStV2"), "default mst");
}

TEST_F(LocalRemoteConfigTest, AFileThatIsNoObjectIsAFailedFetch) {
    // Nested 80,000 levels, the value was written back as text recursively, on the worker.
    const std::string deep = R"({"IR": "x", "RateGameDialog": )" + std::string(80000, '[') + std::string(80000, ']') + "}";
    // In order: an object cut short, an array, a bare string, an empty file and the deep nesting.
    // The last holds a readable IR of "x", yet the default must still answer, so a failed file
    // gives none of its values.
    for (const std::string& text : {std::string("{\"IR\": "), std::string("[1, 2]"), std::string("\"IR\""), std::string(), deep}) {
        SCOPED_TRACE(text);
        Write(text);
        // A cache time of 0 makes each pass read the file just written.
        EXPECT_EQ(FetchAndActivate(0).first, FetchStatus::Failure);
        EXPECT_EQ(service.GetString("IR"), "default IR");
    }
    fs::remove(file);
    // The path now exists but cannot be read as a file, which must count as a failure just as a
    // missing file does.
    fs::create_directories(file);  // a folder under the file's name
    EXPECT_EQ(FetchAndActivate(0).first, FetchStatus::Failure);
}

TEST_F(LocalRemoteConfigTest, ValuesFetchedWithinTheCacheTimeAreNotFetchedAgain) {
    Write(R"({"IR": "first"})");
    FetchAndActivate();
    Write(R"({"IR": "second"})");
    // Within the 60 s the fetch reports success without taking up the new text, so the status
    // alone does not show that the file was read.
    EXPECT_EQ(FetchAndActivate().first, FetchStatus::Success);
    EXPECT_EQ(service.GetString("IR"), "first");
    // With no cache time the file is read again.
    FetchAndActivate(0);
    EXPECT_EQ(service.GetString("IR"), "second");
}

TEST_F(LocalRemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
    Write(R"({"IR": "remote"})");
    std::promise<void> done;
    // Calls Fetch directly because the helper would activate at once, and the check below needs
    // the moment between the two.
    service.Fetch(std::chrono::seconds(60), [&done](FetchStatus) { done.set_value(); });
    done.get_future().get();
    EXPECT_EQ(service.GetString("IR"), "default IR");
    service.Activate();
    EXPECT_EQ(service.GetString("IR"), "remote");
}

}  // namespace
