/*
 * Wraps SQLite connections and prepared statements. Opening refuses anything but a regular file,
 * then runs the connection, its settings, the page check, the schema and the store's statements as
 * one chain; when the result counts as damage, the file is moved aside and the chain runs once
 * more. Statements carry the connection, for its error messages, and a handle that is null when
 * preparing failed; binding, stepping, running and resetting accept that null. A statement is
 * bound, stepped and read, then reset before it is bound again.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/system/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Decides whether a failed open may move the file aside. The low byte of an extended code is its
// primary code, so 779 (a damaged index, 3 * 256 + 11) counts as SQLITE_CORRUPT, 11. A busy file
// is not damage and stays where it is.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    // A file we cannot write is as useless to a store as one we cannot read.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_READONLY ||
           primary == SQLITE_ERROR;
}

// Opens and prepares one connection; on failure returns null, the SQLite result code and what
// SQLite said.
sqlite3* TryOpen(const std::string& path, std::string_view schema, const SqliteOptions& options, int& code,
                 std::string& why) {
    sqlite3* db = nullptr;
    code = sqlite3_open_v2(path.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Does nothing once a step has failed, so the calls below can stand in a row and code keeps
    // the first failure.
    auto exec = [&](const std::string& sql) {
        if (code == SQLITE_OK) code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    };
    // A second copy of the game holding the file gets a moment before a write gives up.
    if (code == SQLITE_OK) sqlite3_busy_timeout(db, 2000);
    // SQLite reads the file lazily, so a file that is no database may open without complaint and
    // fail only here.
    exec("PRAGMA journal_mode=WAL");
    exec(options.syncEveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    if (code == SQLITE_OK && options.checkEveryPage) {
        // A page that does not hold together shows here rather than halfway through a game.
        sqlite3_stmt* check = nullptr;
        // The check answers with one row, "ok" or the first problem found. A problem is a normal
        // row to SQLite, so it has to be turned into SQLITE_CORRUPT by hand; an "ok" leaves code
        // at SQLITE_OK.
        code = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
        if (code == SQLITE_OK) {
            const int step = sqlite3_step(check);
            if (step != SQLITE_ROW)
                code = step;
            else if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok")
                code = SQLITE_CORRUPT;
        }
        sqlite3_finalize(check);
    }
    exec(std::string(schema));
    // Asking for read and write does not guarantee it: SQLite falls back to read-only when the
    // file's permissions demand it, and still reports success.
    if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) code = SQLITE_READONLY;
    // Only compiles each statement and runs none. This has to follow the schema, since on a new
    // file the tables do not exist before it.
    for (const std::string_view sql : options.statements) {
        if (code != SQLITE_OK) break;
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
        sqlite3_finalize(statement);
    }
    if (code == SQLITE_OK) return db;
    // A statement's own failure says the most ("cannot modify KeyValues because it is a view").
    why = code == SQLITE_READONLY ? "it opens read-only"
          : code == SQLITE_ERROR && db ? sqlite3_errmsg(db)
                                       : sqlite3_errstr(code);
    // A failed open can still leave a handle that must be closed, and closing null does nothing.
    // The message above is copied first because it belongs to the connection.
    sqlite3_close_v2(db);
    return nullptr;
}

// What stands at `path` when it is not a regular file (nothing there is fine: the file is made).
std::optional<std::string> NotAFile(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report a dangling link as nothing
    // there. When lstat fails, the path is left for SQLite to judge.
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISLNK(info.st_mode)) return "a link";
    if (S_ISDIR(info.st_mode)) return "a folder";
    return "a device or a pipe";
}

// The first free "<path>.corrupt-N".
std::string AsideName(const std::string& path) {
    // With "x.db.corrupt-1" already there, the answer is "x.db.corrupt-2", so an earlier damaged
    // file is not overwritten.
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
}

// Moves the database first: if that fails, its log and index are still untouched beside it.
// Failures to move those two are ignored, and the result speaks for the main file only.
bool MoveAside(const std::string& path, std::string& aside) {
    aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return false;
    // The log and its index belong to the damaged file: they go with it, or a fresh file
    // would replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    return true;
}
}  // namespace

// Makes at most two attempts. The second replaces code and why, so the final error tells of the
// fresh file; if moving aside failed, it still tells of the first attempt.
std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, std::string_view schema,
                                                     const SqliteOptions& options) {
    // SQLite would follow a link out of the data folder, create its target, and leave a journal
    // beside a device; the game's files are its own regular files.
    if (path != ":memory:")
        if (const auto what = NotAFile(path)) {
            Log::Error("database " + path + " is " + *what + ", not a regular file; it is left alone");
            return nullptr;
        }
    int code = SQLITE_OK;
    std::string why;
    sqlite3* db = TryOpen(path, schema, options, code, why);
    if (!db && IsDamage(code) && path != ":memory:") {
        std::string aside;
        if (MoveAside(path, aside)) {
            Log::Warning("database " + path + " could not be used (" + why + "); kept as " + aside +
                         ", starting with a fresh one");
            db = TryOpen(path, schema, options, code, why);
        }
    }
    if (!db) {
        Log::Error("database " + path + " could not be opened: " + why);
        return nullptr;
    }
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db, path));
}

// The v2 close tolerates statements that are still alive: SQLite then frees the connection when
// the last of them is finalized.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_db); }

// SQLite compiles only the first statement in the text, so several joined by semicolons need one
// call each.
SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Log::Error("database " + _path + ": " + sqlite3_errmsg(_db));
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return SqliteStatement(_db, statement);
}

// The temporary statement is finalized at the end of this expression, so nothing stays open on the
// connection.
bool SqliteDatabase::Execute(std::string_view sql) { return Prepare(sql).Run(); }

void SqliteDatabase::SetBusyTimeout(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(_db, static_cast<int>(wait.count()));
}

// Emptying the source leaves one owner to finalize the handle; the source then behaves like a
// statement that failed to prepare.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : _db(other._db), _statement(other._statement) {
    other._statement = nullptr;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

// SQLite refuses to bind to a statement that has been stepped and not reset, and the result is not
// looked at here, so call Reset before binding for another run.
SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (_statement) sqlite3_bind_int64(_statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (_statement) sqlite3_bind_double(_statement, index, value);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go away
// before the statement runs.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (_statement) sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, const std::vector<std::uint8_t>& bytes) {
    if (_statement)
        sqlite3_bind_blob(_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

// False means either the end of the rows or a failure; only the log tells them apart.
bool SqliteStatement::Step() {
    if (!_statement) return false;
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) Log::Error(std::string("database: ") + sqlite3_errmsg(_db));
    return false;
}

// TryRun has already logged a failure but keeps quiet about a busy file, so only that case is
// logged here.
bool SqliteStatement::Run() {
    const Outcome outcome = TryRun();
    if (outcome == Outcome::Busy) Log::Error(std::string("database: ") + sqlite3_errmsg(_db));
    return outcome == Outcome::Done;
}

// Steps once and resets at once, so the statement holds no lock afterwards; its bindings survive
// the reset. A first row counts as success too, and any further rows are not fetched.
SqliteStatement::Outcome SqliteStatement::TryRun() {
    if (!_statement) return Outcome::Failed;
    const int code = sqlite3_step(_statement);
    sqlite3_reset(_statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return Outcome::Done;
    // Extended busy codes count as busy too: 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Outcome::Busy;
    Log::Error(std::string("database: ") + sqlite3_errmsg(_db));
    return Outcome::Failed;
}

// Resetting alone keeps the old parameters. Clearing them makes one that is not bound again NULL
// instead of the previous run's value.
void SqliteStatement::Reset() {
    if (!_statement) return;
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

// Ask for the type before reading the value: SQLite may convert the column on reading, and its
// type is undefined after that.
SqliteStatement::Type SqliteStatement::ColumnType(int column) const {
    switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Float;
        case SQLITE_TEXT:
            return Type::Text;
        case SQLITE_BLOB:
            return Type::Blob;
        default:
            return Type::Null;
    }
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::Float(int column) const { return sqlite3_column_double(_statement, column); }

// The text is fetched before its size, because fetching may convert the value and change its
// length. Using the size keeps zero bytes inside the text; NULL becomes an empty string.
std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

// SQLite gives a null pointer for a blob of no bytes as well as for NULL, so both come back empty.
std::vector<std::uint8_t> SqliteStatement::Blob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement, column));
    const int size = sqlite3_column_bytes(_statement, column);
    return bytes ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>();
}

}  // namespace engine
