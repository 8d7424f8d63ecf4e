/*
 * Writes go straight to the database while it is free; once one finds it held, that value and
 * those after it queue in _pending, at most one per key. Reads look in the queue before the file,
 * so they see the newest value either way. A worker empties the queue in one transaction, and the
 * destructor makes a last try after the worker has ended. _mutex guards the queue, the flags and
 * the shared connection with its statements.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include <chrono>

#include "platform/store/MemoryKeyValueStore.h"
#include "platform/system/Log.h"

namespace engine {
namespace {
// Value has no declared type, so SQLite keeps each value in the type it was bound with; the typed
// reads depend on that.
constexpr std::string_view Schema =
    "CREATE TABLE IF NOT EXISTS KeyValues (Key TEXT PRIMARY KEY NOT NULL, Value) WITHOUT ROWID;";
constexpr std::string_view ReadSql = "SELECT Value FROM KeyValues WHERE Key = ?1";
constexpr std::string_view WriteSql =
    "INSERT INTO KeyValues (Key, Value) VALUES (?1, ?2) ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value";
constexpr std::string_view DeleteSql = "DELETE FROM KeyValues WHERE Key = ?1";

// What a write on the game's thread may wait for a held file: well under a frame.
constexpr std::chrono::milliseconds ShortWait{5};
// How often the worker tries again, and what the last try at closing may wait.
constexpr std::chrono::milliseconds RetryEvery{250};
constexpr std::chrono::milliseconds LastWait{2000};
}  // namespace

std::unique_ptr<KeyValueStore> SqliteKeyValueStore::Open(const std::string& path) {
    // A file with a table of another shape under the name would drop every write.
    auto db = SqliteDatabase::Open(path, Schema, {.statements = {ReadSql, WriteSql, DeleteSql}});
    if (!db) {
        Log::Error("the player's record is kept in memory for this run only");
        return std::make_unique<MemoryKeyValueStore>();
    }
    return std::unique_ptr<KeyValueStore>(new SqliteKeyValueStore(std::move(db)));
}

// The statements are made from _db, since the parameter has been moved from, and _db must be
// declared before them. The worker starts last, when all it touches exists.
SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> db)
    : _db(std::move(db)),
      _read(_db->Prepare(ReadSql)),
      _write(_db->Prepare(WriteSql)),
      _delete(_db->Prepare(DeleteSql)) {
    _db->SetBusyTimeout(ShortWait);
    _worker = std::thread([this] { Retry(); });
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    {
        // Setting the flag under the mutex keeps the worker from missing it between its check and
        // its sleep. After the join no other thread uses the queue, so the rest runs without the
        // lock.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
    if (_pending.empty()) return;
    _db->SetBusyTimeout(LastWait);
    if (StorePending()) return;
    std::string keys;
    for (const auto& [key, value] : _pending) keys += (keys.empty() ? "" : ", ") + key;
    Log::Error("database " + _db->Path() + " is still held by another program; not stored: " + keys);
}

void SqliteKeyValueStore::Retry() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // The wait gives up the mutex while asleep, letting the game read and write, and takes it
        // back before returning. Only stopping ends it early; otherwise each timeout leads to one
        // try.
        _wake.wait_for(lock, RetryEvery, [this] { return _stopping; });
        if (!_stopping && !_pending.empty() && StorePending())
            Log::Warning("database " + _db->Path() + " is free again; the values kept meanwhile are stored");
    }
}

bool SqliteKeyValueStore::StorePending() {
    // Opening the savepoint takes no write lock yet, so a held file normally shows at the first
    // Store below.
    if (!_db->Execute("SAVEPOINT pending")) return false;
    bool stored = true;
    for (const auto& [key, value] : _pending)
        if (Store(key, value) != SqliteStatement::Outcome::Done) {
            stored = false;
            break;
        }
    // TryRun rather than Execute, which would log a busy file at every retry. The queue is emptied
    // only once the commit has succeeded.
    if (stored && _db->Prepare("RELEASE pending").TryRun() == SqliteStatement::Outcome::Done) {
        _pending.clear();
        return true;
    }
    // Rolling back to a savepoint undoes its writes but leaves it open; the release then ends the
    // transaction, so the next try starts afresh with the whole queue.
    _db->Execute("ROLLBACK TO pending");
    _db->Execute("RELEASE pending");
    return false;
}

// Runs one queued or direct change: the empty alternative deletes the key, the others insert or
// replace it. The caller sees to the locking.
SqliteStatement::Outcome SqliteKeyValueStore::Store(const std::string& key, const Pending& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        _delete.Reset();
        _delete.Bind(1, key);
        return _delete.TryRun();
    }
    _write.Reset();
    _write.Bind(1, key);
    if (const auto* i = std::get_if<std::int64_t>(&value)) _write.Bind(2, *i);
    else if (const auto* f = std::get_if<double>(&value)) _write.Bind(2, *f);
    else _write.Bind(2, std::string_view(std::get<std::string>(value)));
    return _write.TryRun();
}

// If "a" = 1 were waiting and "a" = 2 went straight to a file just freed, the worker would later
// put 1 over it. Queued instead, 2 replaces 1 under the same key.
void SqliteKeyValueStore::Put(const std::string& key, Pending value) {
    std::lock_guard lock(_mutex);
    // Behind values already waiting, a new one waits too: the file gets them in their order.
    if (_pending.empty()) {
        const auto outcome = Store(key, value);
        if (outcome != SqliteStatement::Outcome::Busy) return;  // stored, or failed and logged
    }
    _pending[key] = std::move(value);
    if (!_saidHeld) {
        _saidHeld = true;
        Log::Warning("database " + _db->Path() + " is held by another program; the player's record is kept in "
                     "memory until it can be stored");
    }
}

// A waiting value decides alone: if it is a deletion or of another type, the default comes back,
// even when the file still holds an older value that would fit. Queued integers and floats are
// kept wider than T and cast back.
template <class T, class Read>
T SqliteKeyValueStore::Get(const std::string& key, SqliteStatement::Type type, const T& defaultValue, Read read) const {
    std::lock_guard lock(_mutex);
    if (const auto it = _pending.find(key); it != _pending.end()) {
        using Kept = std::conditional_t<std::is_same_v<T, int>, std::int64_t,
                                        std::conditional_t<std::is_same_v<T, float>, double, std::string>>;
        const auto* kept = std::get_if<Kept>(&it->second);
        return kept ? static_cast<T>(*kept) : defaultValue;
    }
    _read.Reset();
    _read.Bind(1, key);
    // The type is checked because SQLite converts on request: the text "12" would otherwise read
    // as the integer 12. Columns are touched only after Step has found a row.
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
    std::lock_guard lock(_mutex);
    // A waiting deletion hides the key although its row may still be in the file.
    if (const auto it = _pending.find(key); it != _pending.end())
        return !std::holds_alternative<std::monostate>(it->second);
    _read.Reset();
    _read.Bind(1, key);
    const bool found = _read.Step();
    _read.Reset();
    return found;
}

// Goes through Put like any write, so a deletion keeps its place behind waiting values; deleting a
// missing key matches no row and still succeeds.
void SqliteKeyValueStore::DeleteKey(const std::string& key) { Put(key, std::monostate{}); }

void SqliteKeyValueStore::SetInt(const std::string& key, int value) { Put(key, std::int64_t{value}); }

// Every float fits a double exactly, so the cast back in GetFloat gives the number that was
// written.
void SqliteKeyValueStore::SetFloat(const std::string& key, float value) { Put(key, static_cast<double>(value)); }

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

}  // namespace engine
