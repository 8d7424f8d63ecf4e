// The key-value store: typed values in both stores, values kept across reopening, a damaged file
// moved aside and kept, and a folder where no file can be made.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

struct TempFolder {
    fs::path path = fs::temp_directory_path() /
                    ("klondike-kv-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

// Log lines written while the object lives.
struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture() {
        previous = engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
};

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store = GetParam().make(folder);
};

TEST_P(EveryStore, KeepsEachTypeAndAnswersTheDefaultForAnotherTypeOrNoKey) {
    EXPECT_FALSE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n", 7), 7);
    store->SetInt("n", -3);
    store->SetFloat("f", 0.35f);
    store->SetString("s", "a'b\"; DROP TABLE KeyValues; --");
    EXPECT_TRUE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n", 7), -3);
    EXPECT_EQ(store->GetFloat("f", 1), 0.35f);
    EXPECT_EQ(store->GetString("s", ""), "a'b\"; DROP TABLE KeyValues; --");
    // Read as another type: the default, and the stored value stays as it was.
    EXPECT_EQ(store->GetString("n", "none"), "none");
    EXPECT_EQ(store->GetInt("f", 9), 9);
    EXPECT_EQ(store->GetFloat("s", 2.5f), 2.5f);
    // A write replaces the value and its type.
    store->SetString("n", "text");
    EXPECT_EQ(store->GetInt("n", 7), 7);
    EXPECT_EQ(store->GetString("n", ""), "text");
    // A deleted key is gone, the others stay, and deleting it again is no fault.
    store->DeleteKey("n");
    store->DeleteKey("n");
    EXPECT_FALSE(store->HasKey("n"));
    EXPECT_EQ(store->GetString("n", "none"), "none");
    EXPECT_TRUE(store->HasKey("f"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    ::testing::Values(StoreKind{"Memory", [](const TempFolder&) { return std::make_unique<engine::MemoryKeyValueStore>(); }},
                      StoreKind{"Sqlite",
                                [](const TempFolder& f) { return engine::SqliteKeyValueStore::Open(f.File("prefs.db")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStore, AWriteIsInTheFileWhenItReturns) {
    TempFolder folder;
    auto writer = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    writer->SetInt("gamesTotal", 12);
    writer->SetFloat("playerRandomInInkWl", 0.25f);
    // A second connection sees the values while the first is still open: nothing waits in memory.
    auto reader = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    EXPECT_EQ(reader->GetInt("gamesTotal", 1), 12);
    EXPECT_EQ(reader->GetFloat("playerRandomInInkWl", 0), 0.25f);
    writer.reset();
    reader = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    EXPECT_EQ(reader->GetInt("gamesTotal", 1), 12);
}

TEST(SqliteKeyValueStore, ADamagedFileIsKeptAsideAndAFreshStoreStartsWithOneLogLine) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    const std::string garbage(4096, '\x5a');
    std::ofstream(path, std::ios::binary) << garbage;
    LogCapture log;
    auto store = engine::SqliteKeyValueStore::Open(path);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("prefs.db.corrupt-1"), std::string::npos) << log.lines[0];
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), garbage);
    EXPECT_EQ(store->GetInt("gamesTotal", 1), 1);
    store->SetInt("gamesTotal", 2);
    store.reset();
    EXPECT_EQ(engine::SqliteKeyValueStore::Open(path)->GetInt("gamesTotal", 1), 2);

    // A second damage does not overwrite the first one kept.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, '\x11');
    engine::SqliteKeyValueStore::Open(path);
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), garbage);
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
}

TEST(SqliteKeyValueStore, WhereNoFileCanBeMadeTheRunKeepsItsValuesInMemory) {
    TempFolder folder;
    fs::create_directories(folder.path / "prefs.db");  // a folder where the file should be
    LogCapture log;
    auto store = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(log.lines.empty());
    store->SetInt("totalWins", 3);
    EXPECT_EQ(store->GetInt("totalWins", 1), 3);
    EXPECT_TRUE(fs::is_directory(folder.path / "prefs.db"));
}

}  // namespace
