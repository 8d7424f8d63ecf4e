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

// Gives one test a folder of its own: the process id keeps test programs running side by side
// apart, the test's name keeps tests within one program apart. It must be made while a test is
// running, since current_test_info() is null otherwise.
struct TempFolder {
    fs::path path = fs::temp_directory_path() /
                    ("klondike-kv-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() {
        // Process ids come round again, so a folder left by an earlier run is emptied before it
        // could pass for this test's data.
        fs::remove_all(path);
        // A parameterized test's name holds a slash, as in "SomeTest/Memory", so more than one
        // level may have to be made.
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

// Log lines written while the object lives.
struct LogCapture {
    // The level is dropped and only the text kept, in the order written.
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture() {
        // The sink holds this object's address, so a LogCapture must stay where it was made and
        // must not be copied.
        previous = engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
};

// A file that cannot be opened reads as an empty string, so comparing with non-empty contents also
// proves that the file exists.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One kind of store to run the shared tests on. The name becomes the end of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
};

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // The order of these two members matters: make needs the folder, and on the way out the store
    // is closed before its folder is deleted.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store = GetParam().make(folder);
};

TEST_P(EveryStore, KeepsEachTypeAndAnswersTheDefaultForAnotherTypeOrNoKey) {
    EXPECT_FALSE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n", 7), 7);
    store->SetInt("n", -3);
    store->SetFloat("f", 0.35f);
    // Quotes and SQL inside a value must come back unchanged, which fails if the text is ever
    // pasted into a statement.
    store->SetString("s", "a'b\"; DROP TABLE KeyValues; --");
    EXPECT_TRUE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n", 7), -3);
    // Compared exactly: 0.35f has no exact binary form, yet a float widened to double and narrowed
    // again is the same float.
    EXPECT_EQ(store->GetFloat("f", 1), 0.35f);
    EXPECT_EQ(store->GetString("s", ""), "a'b\"; DROP TABLE KeyValues; --");
    // Read as another type: the default, and the stored value stays as it was.
    EXPECT_EQ(store->GetString("n", "none"), "none");
    // The stored 0.35 is not cut down to 0; a value of another type counts as no value, so the
    // default 9 comes back.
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
    // Every default used below differs from the value written, so a read that finds nothing cannot
    // pass.
    auto writer = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    writer->SetInt("gamesTotal", 12);
    writer->SetFloat("playerRandomInInkWl", 0.25f);
    // A second connection sees the values while the first is still open: nothing waits in memory.
    auto reader = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    EXPECT_EQ(reader->GetInt("gamesTotal", 1), 12);
    EXPECT_EQ(reader->GetFloat("playerRandomInInkWl", 0), 0.25f);
    writer.reset();
    // The right side runs first, so the new connection opens before the old reader is closed.
    reader = engine::SqliteKeyValueStore::Open(folder.File("prefs.db"));
    EXPECT_EQ(reader->GetInt("gamesTotal", 1), 12);
}

TEST(SqliteKeyValueStore, ADamagedFileIsKeptAsideAndAFreshStoreStartsWithOneLogLine) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    // These bytes lack the header every SQLite file starts with, so SQLite does not take the file
    // for a database.
    const std::string garbage(4096, '\x5a');
    // The unnamed stream closes at the end of the statement, so all the bytes are in the file
    // before the store opens it.
    std::ofstream(path, std::ios::binary) << garbage;
    LogCapture log;
    auto store = engine::SqliteKeyValueStore::Open(path);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("prefs.db.corrupt-1"), std::string::npos) << log.lines[0];
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), garbage);
    // The default comes back because the fresh store starts empty; the write that follows must
    // then land at the original path.
    EXPECT_EQ(store->GetInt("gamesTotal", 1), 1);
    store->SetInt("gamesTotal", 2);
    store.reset();
    EXPECT_EQ(engine::SqliteKeyValueStore::Open(path)->GetInt("gamesTotal", 1), 2);

    // A second damage does not overwrite the first one kept.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, '\x11');
    // The returned store is dropped at once; opening alone has to move the damaged file. The other
    // fill byte would show if .corrupt-1 had been overwritten.
    engine::SqliteKeyValueStore::Open(path);
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), garbage);
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
}

// Each write waited the whole busy timeout on the game's thread (15 writes froze it for 30 s), and
// the values were lost.
TEST(SqliteKeyValueStore, WhileAnotherProgramHoldsTheFileTheValuesWaitInMemoryAndAreStoredOnceItIsFree) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    for (const bool freedBeforeClosing : {true, false}) {
        SCOPED_TRACE(freedBeforeClosing ? "freed" : "held to the end");
        // The second round starts without the first round's file, so its values cannot come from
        // there.
        fs::remove(path);
        auto store = engine::SqliteKeyValueStore::Open(path);
        // Written before the lock is taken, so the file holds 1 and "soon" whatever happens later.
        store->SetInt("gamesTotal", 1);
        store->SetString("gone", "soon");
        auto other = engine::SqliteDatabase::Open(path, "");
        // Takes SQLite's write lock at once, without waiting for a first write, and holds it until
        // COMMIT.
        ASSERT_TRUE(other->Execute("BEGIN IMMEDIATE"));
        LogCapture log;
        // Fifteen writes to one key, 2 to 16; with the two changes below, 17 changes meet the lock
        // but give one log line.
        for (int i = 2; i <= 16; ++i) store->SetInt("gamesTotal", i);
        store->SetFloat("rating", 0.5f);
        store->DeleteKey("gone");
        EXPECT_EQ(store->GetInt("gamesTotal", 0), 16);
        EXPECT_EQ(store->GetFloat("rating", 0), 0.5f);
        EXPECT_EQ(store->GetString("gamesTotal", "other type"), "other type");
        // The file still holds "gone", so a waiting delete has to hide the stored value from
        // reads.
        EXPECT_FALSE(store->HasKey("gone"));
        ASSERT_EQ(log.lines.size(), 1u) << "said once";
        EXPECT_NE(log.lines[0].find("prefs.db is held by another program"), std::string::npos) << log.lines[0];
        if (freedBeforeClosing) other->Execute("COMMIT");
        // No call on the store comes between the COMMIT and this, so whatever waits must be
        // written by the time the store is gone.
        store.reset();
        if (!freedBeforeClosing) {
            ASSERT_EQ(log.lines.size(), 2u);
            // Each key is named once however often it was written, a deleted key too, and in
            // alphabetical order instead of the order of the changes.
            EXPECT_NE(log.lines[1].find("not stored: gamesTotal, gone, rating"), std::string::npos) << log.lines[1];
            other->Execute("COMMIT");
        }
        other.reset();
        auto reopened = engine::SqliteKeyValueStore::Open(path);
        // Freed in time, the last value 16 is in the file and "gone" is deleted; held to the end,
        // the file still has 1 and "gone".
        EXPECT_EQ(reopened->GetInt("gamesTotal", 0), freedBeforeClosing ? 16 : 1);
        EXPECT_EQ(reopened->HasKey("gone"), !freedBeforeClosing);
    }
}

// SQLite followed a link: it wrote outside the data folder, created a dangling link's target, and
// left a journal beside a device.
TEST(SqliteKeyValueStore, ALinkWhereTheFileGoesIsNeverFollowed) {
    TempFolder folder;
    const std::string other = folder.File("other.db"), missing = folder.File("missing.db");
    std::ofstream(other, std::ios::binary) << "not yours";
    // An existing file, a target that does not exist, and a device.
    for (const std::string& target : {other, missing, std::string("/dev/null")}) {
        SCOPED_TRACE(target);
        const fs::path link = folder.path / "prefs.db";
        // Removes the link itself and not what it points to, so the targets last through all three
        // rounds.
        fs::remove(link);
        fs::create_symlink(target, link);
        LogCapture log;
        auto store = engine::SqliteKeyValueStore::Open(link.string());
        ASSERT_NE(store, nullptr);
        store->SetInt("totalWins", 3);
        EXPECT_EQ(store->GetInt("totalWins", 1), 3) << "kept in memory for the run";
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("a link, not a regular file"), std::string::npos) << log.lines[0];
        // Unlike a damaged file, the link is left in place and not moved aside.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadBytes(other), "not yours");
        EXPECT_FALSE(fs::exists(missing));
        // SQLite names its side files by adding these endings to the database's path, so both the
        // link's name and the target's are looked at.
        for (const char* side : {"-journal", "-wal", "-shm"}) {
            EXPECT_FALSE(fs::exists(target + side)) << side;
            EXPECT_FALSE(fs::exists(link.string() + side)) << side;
        }
    }
}

// A valid SQLite file whose table is not the store's: every write was dropped for good after one
// error line.
TEST(SqliteKeyValueStore, AFileWithATableOfAnotherShapeIsKeptAsideLikeADamagedOne) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    // SQLite opens each of these without complaint; only the shape is wrong: no unique key, a view
    // in place of a table, or other column names.
    const char* shapes[] = {
        "CREATE TABLE KeyValues (Key TEXT, Value);",  // no primary key: the write's upsert has no conflict target
        "CREATE TABLE Other (Key TEXT PRIMARY KEY, Value); CREATE VIEW KeyValues AS SELECT Key, Value FROM Other;",
        "CREATE TABLE KeyValues (Name TEXT PRIMARY KEY, Data);",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        // Emptied for each shape, so the file kept aside is .corrupt-1 every time.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        // The connection is a temporary and closes here, leaving a finished file that nobody
        // holds.
        ASSERT_TRUE(engine::SqliteDatabase::Open(path, shape, {.checkEveryPage = false, .statements = {}}));
        LogCapture log;
        auto store = engine::SqliteKeyValueStore::Open(path);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("kept as " + path + ".corrupt-1"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
        store->SetInt("gamesTotal", 4);
        store.reset();
        EXPECT_EQ(engine::SqliteKeyValueStore::Open(path)->GetInt("gamesTotal", 0), 4);
        // The same capture is still running, so a second move aside on reopening would have added
        // a line.
        EXPECT_EQ(log.lines.size(), 1u) << "the new file is the store's";
    }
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
    // The folder in the way is neither moved aside nor replaced.
    EXPECT_TRUE(fs::is_directory(folder.path / "prefs.db"));
}

}  // namespace
