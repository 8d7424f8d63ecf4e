#pragma once
// The key-value store of the desktop app: one SQLite file with one table of typed values.
//
// A write waits only a moment for a file another program holds. When that is not enough, the
// value is kept in memory, answers the reads, and a worker stores it once the file is free again:
// the frame never waits out the lock. The log says so once; what is still not stored when the
// store closes (after one longer wait) is named in the log.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteDatabase.h"

namespace engine {

class SqliteKeyValueStore : public KeyValueStore {
public:
    static constexpr const char* FileName = "prefs.db";

    // The store in that file. When no database can be made there, the values of this run are
    // kept in memory instead (logged), so the game still plays.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    ~SqliteKeyValueStore() override;

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

private:
    // A value waiting for the file: nothing (a deletion), an integer, a float or a text.
    using Pending = std::variant<std::monostate, std::int64_t, double, std::string>;

    explicit SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> db);
    template <class T, class Read>
    T Get(const std::string& key, SqliteStatement::Type type, const T& defaultValue, Read read) const;
    void Put(const std::string& key, Pending value);
    SqliteStatement::Outcome Store(const std::string& key, const Pending& value);
    // Stores what waits, in one transaction; false while the file is still held. Under _mutex.
    bool StorePending();
    void Retry();

    std::unique_ptr<SqliteDatabase> _db;
    mutable SqliteStatement _read;
    SqliteStatement _write;
    SqliteStatement _delete;

    mutable std::mutex _mutex;  // the connection is used by the game's thread and the worker
    std::map<std::string, Pending> _pending;
    bool _saidHeld = false;
    bool _stopping = false;
    std::condition_variable _wake;
    std::thread _worker;
};

}  // namespace engine
