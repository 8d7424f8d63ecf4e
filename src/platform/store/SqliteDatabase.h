#pragma once
// One SQLite file, opened for the game's stores (the key-value store, the deal base). The journal
// is a write-ahead log; by default every commit is synced, so a write is on disk when it
// returns. Values reach SQL only as bound parameters.
//
// A file that SQLite cannot read as a database is never deleted: it is moved aside next to
// itself (".corrupt-1", ".corrupt-2", ...) and a fresh one takes its place, with one log line.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

// A prepared statement. Parameters are numbered from 1, columns from 0.
class SqliteStatement {
public:
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    ~SqliteStatement();

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, const std::vector<std::uint8_t>& bytes);

    // Advances to the next row: true while there is one. A failure is logged and ends the rows.
    bool Step();
    // Runs a statement that returns no rows; false (logged) when it failed.
    bool Run();
    // The same, for a caller that deals with a file another program holds: Busy (not logged)
    // when the busy timeout ran out, Failed (logged) for any other failure.
    enum class Outcome { Done, Busy, Failed };
    Outcome TryRun();
    // Ready to run again with new parameters.
    void Reset();

    enum class Type { Integer, Float, Text, Blob, Null };
    Type ColumnType(int column) const;
    std::int64_t Int(int column) const;
    double Float(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : _db(db), _statement(statement) {}
    sqlite3* _db;
    sqlite3_stmt* _statement;
};

struct SqliteOptions {
    // Sync every commit. Off, a crash may lose the last commits but never leaves a broken file:
    // for data the game can make again.
    bool syncEveryCommit = true;
    // Read every page at opening, so that a damaged page is found then rather than in play.
    // Costs a read of the whole file: for small files.
    bool checkEveryPage = true;
    // Statements the store runs, which must prepare on the file's tables: a table of another
    // shape under the store's name (another key, a view) fails here, and the file is then
    // handled as a damaged one.
    std::vector<std::string_view> statements;
};

class SqliteDatabase {
public:
    // Opens (or creates) the file and runs `schema` (CREATE ... IF NOT EXISTS statements). A file
    // that is not a readable database, whose schema cannot be made, whose tables do not take
    // the store's statements, or that opens read-only, is moved aside and replaced. ":memory:" gives a database that lives as long as the object. Null (logged) when no
    // database could be made at the path at all (the folder is not writable), or when something
    // other than a regular file is there: a link, even a dangling one, is never followed.
    static std::unique_ptr<SqliteDatabase> Open(const std::string& path, std::string_view schema,
                                                const SqliteOptions& options = {});
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // A statement over this database. One that failed to prepare is logged, and runs as a
    // failure that returns no rows.
    SqliteStatement Prepare(std::string_view sql);
    // Statements without parameters, such as BEGIN and COMMIT.
    bool Execute(std::string_view sql);
    // How long a statement waits for a file another connection holds before it gives up.
    void SetBusyTimeout(std::chrono::milliseconds wait);

    const std::string& Path() const { return _path; }

private:
    SqliteDatabase(sqlite3* db, std::string path) : _db(db), _path(std::move(path)) {}
    sqlite3* _db;
    std::string _path;
};

// BEGIN on creation, ROLLBACK on destruction unless Commit() ran.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db) : _db(db), _open(db.Execute("BEGIN IMMEDIATE")) {}
    ~SqliteTransaction() {
        if (_open) _db.Execute("ROLLBACK");
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    bool Commit() {
        if (!_open) return false;
        _open = false;
        return _db.Execute("COMMIT");
    }

private:
    SqliteDatabase& _db;
    bool _open;
};

}  // namespace engine
