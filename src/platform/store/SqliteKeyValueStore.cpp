#include "platform/store/SqliteKeyValueStore.h"

#include "platform/store/MemoryKeyValueStore.h"
#include "platform/system/Log.h"

namespace engine {
namespace {
constexpr std::string_view Schema =
    "CREATE TABLE IF NOT EXISTS KeyValues (Key TEXT PRIMARY KEY NOT NULL, Value) WITHOUT ROWID;";
}  // namespace

std::unique_ptr<KeyValueStore> SqliteKeyValueStore::Open(const std::string& path) {
    auto db = SqliteDatabase::Open(path, Schema);
    if (!db) {
        Log::Error("the player's record is kept in memory for this run only");
        return std::make_unique<MemoryKeyValueStore>();
    }
    return std::unique_ptr<KeyValueStore>(new SqliteKeyValueStore(std::move(db)));
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> db)
    : _db(std::move(db)), _read(_db->Prepare("SELECT Value FROM KeyValues WHERE Key = ?1")),
      _write(_db->Prepare("INSERT INTO KeyValues (Key, Value) VALUES (?1, ?2) "
                          "ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value")),
      _delete(_db->Prepare("DELETE FROM KeyValues WHERE Key = ?1")) {}

template <class T, class Read>
T SqliteKeyValueStore::Get(const std::string& key, SqliteStatement::Type type, const T& defaultValue, Read read) const {
    _read.Reset();
    _read.Bind(1, key);
    T value = _read.Step() && _read.ColumnType(0) == type ? read(_read) : defaultValue;
    // An open read would hold back the commit of the next write on this connection.
    _read.Reset();
    return value;
}

int SqliteKeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, SqliteStatement::Type::Integer, defaultValue,
               [](const SqliteStatement& s) { return static_cast<int>(s.Int(0)); });
}

float SqliteKeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, SqliteStatement::Type::Float, defaultValue,
               [](const SqliteStatement& s) { return static_cast<float>(s.Float(0)); });
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, SqliteStatement::Type::Text, defaultValue, [](const SqliteStatement& s) { return s.Text(0); });
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    _read.Reset();
    _read.Bind(1, key);
    const bool found = _read.Step();
    _read.Reset();
    return found;
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    _delete.Reset();
    _delete.Bind(1, key);
    _delete.Run();
}

template <class Bind>
void SqliteKeyValueStore::Write(const std::string& key, Bind bind) {
    _write.Reset();
    _write.Bind(1, key);
    bind(_write);
    // Run logs a failure; the game goes on with the value it has.
    _write.Run();
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    Write(key, [value](SqliteStatement& s) { s.Bind(2, static_cast<std::int64_t>(value)); });
}

void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    Write(key, [value](SqliteStatement& s) { s.Bind(2, static_cast<double>(value)); });
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(key, [&value](SqliteStatement& s) { s.Bind(2, std::string_view(value)); });
}

}  // namespace engine
