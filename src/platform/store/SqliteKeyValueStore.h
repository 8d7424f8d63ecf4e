#pragma once
// The key-value store of the desktop app: one SQLite file with one table of typed values.
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteDatabase.h"

namespace engine {

class SqliteKeyValueStore : public KeyValueStore {
public:
    static constexpr const char* FileName = "prefs.db";

    // The store in that file. When no database can be made there, the values of this run are
    // kept in memory instead (logged), so the game still plays.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

private:
    explicit SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> db);
    template <class T, class Read>
    T Get(const std::string& key, SqliteStatement::Type type, const T& defaultValue, Read read) const;
    template <class Bind>
    void Write(const std::string& key, Bind bind);

    std::unique_ptr<SqliteDatabase> _db;
    mutable SqliteStatement _read;
    SqliteStatement _write;
    SqliteStatement _delete;
};

}  // namespace engine
