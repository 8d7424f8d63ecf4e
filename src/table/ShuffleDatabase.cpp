#include "table/ShuffleDatabase.h"

namespace klondike {
namespace {
// ShuffleCount is stored with the level so that its size needs no counting of rows, and Position
// is part of the key so that one deal is found directly. The index on Id is not unique: the same
// Id may occur in several levels.
constexpr std::string_view Schema = R"(
CREATE TABLE IF NOT EXISTS GameTypeShuffles (GameType TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS DifficultyLevels (
  GameType TEXT NOT NULL, Level TEXT NOT NULL, LevelOrder INTEGER NOT NULL, ShuffleCount INTEGER NOT NULL,
  PRIMARY KEY (GameType, Level)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS Shuffles (
  GameType TEXT NOT NULL, Level TEXT NOT NULL, Position INTEGER NOT NULL, Id INTEGER NOT NULL, Cards BLOB NOT NULL,
  PRIMARY KEY (GameType, Level, Position)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS ShufflesById ON Shuffles (GameType, Id);
)";

// A game type's levels, and how many of them hold their last deal: an import cut short, or
// tables emptied by hand, leave levels without their deals (or no levels at all).
constexpr std::string_view WholeSql = R"(
SELECT COUNT(*), COALESCE(SUM(EXISTS (SELECT 1 FROM Shuffles s WHERE s.GameType = l.GameType AND s.Level = l.Level
                                      AND s.Position = l.ShuffleCount - 1)), 0)
FROM DifficultyLevels l JOIN GameTypeShuffles g ON g.GameType = l.GameType WHERE l.GameType = ?1)";

// Reads the current row of a statement and lets it go, so that no read stays open.
template <class Read>
auto FirstRow(engine::SqliteStatement& s, Read read) -> std::optional<decltype(read(s))> {
    std::optional<decltype(read(s))> result;
    // The row is read before the reset, since its columns can be read only while the statement
    // stands on it.
    if (s.Step()) result = read(s);
    s.Reset();
    return result;
}
}  // namespace

std::unique_ptr<ShuffleDatabase> ShuffleDatabase::Open(const std::string& path) {
    // The base is made again from the packaged files whenever it is missing, incomplete or
    // found damaged, so a crash may cost the last import but nothing else; and a page read at
    // every start would cost more than the start itself.
    auto db = engine::SqliteDatabase::Open(
        path, Schema, {.syncEveryCommit = false, .checkEveryPage = false, .statements = {WholeSql}});
    if (!db) return nullptr;
    return std::unique_ptr<ShuffleDatabase>(new ShuffleDatabase(std::move(db)));
}

ShuffleDatabase::ShuffleDatabase(std::unique_ptr<engine::SqliteDatabase> db)
    : _db(std::move(db)),
      _isWhole(_db->Prepare(WholeSql)),
      _levelSize(_db->Prepare("SELECT ShuffleCount FROM DifficultyLevels WHERE GameType = ?1 AND Level = ?2")),
      _shuffleAt(_db->Prepare("SELECT Id, Cards FROM Shuffles WHERE GameType = ?1 AND Level = ?2 AND Position = ?3")),
      _findById(_db->Prepare("SELECT s.Level, s.Position, l.ShuffleCount, s.Id, s.Cards FROM Shuffles s "
                             "JOIN DifficultyLevels l ON l.GameType = s.GameType AND l.Level = s.Level "
                             "WHERE s.GameType = ?1 AND s.Id = ?2 ORDER BY l.LevelOrder, s.Position LIMIT 1")) {}

bool ShuffleDatabase::IsWhole(const std::string& gameType) {
    _isWhole.Bind(1, gameType);
    const auto counts = FirstRow(_isWhole, [](auto& s) { return std::pair(s.Int(0), s.Int(1)); });
    return counts && counts->first > 0 && counts->first == counts->second;
}

bool ShuffleDatabase::Add(const GameTypeShufflesRecord& record) {
    engine::SqliteTransaction transaction(*_db);
    // What an earlier, incomplete import left of the type goes first.
    bool ok = true;
    for (const char* table : {"Shuffles", "DifficultyLevels", "GameTypeShuffles"})
        ok = ok && _db->Prepare(std::string("DELETE FROM ") + table + " WHERE GameType = ?1").Bind(1, record.GameType).Run();
    ok = ok && _db->Prepare("INSERT INTO GameTypeShuffles (GameType) VALUES (?1)").Bind(1, record.GameType).Run();
    auto level = _db->Prepare(
        "INSERT INTO DifficultyLevels (GameType, Level, LevelOrder, ShuffleCount) VALUES (?1, ?2, ?3, ?4)");
    auto shuffle = _db->Prepare("INSERT INTO Shuffles (GameType, Level, Position, Id, Cards) VALUES (?1, ?2, ?3, ?4, ?5)");
    std::int64_t order = 0;
    for (const auto& [name, deals] : record.DifficultyLevels) {
        if (!ok) break;
        level.Reset();
        ok = level.Bind(1, record.GameType)
                 .Bind(2, name)
                 .Bind(3, order++)
                 .Bind(4, static_cast<std::int64_t>(deals.Shuffles.size()))
                 .Run();
        std::int64_t position = 0;
        for (const auto& deal : deals.Shuffles) {
            if (!ok) break;
            shuffle.Reset();
            ok = shuffle.Bind(1, record.GameType)
                     .Bind(2, name)
                     .Bind(3, position++)
                     .Bind(4, static_cast<std::int64_t>(deal.Id))
                     .BindBlob(5, deal.Values)
                     .Run();
        }
    }
    return ok && transaction.Commit();
}

std::optional<int> ShuffleDatabase::LevelSize(const std::string& gameType, const std::string& level) {
    _levelSize.Bind(1, gameType).Bind(2, level);
    // A level stored without deals gives 0, which differs from the empty result for an unknown
    // level.
    return FirstRow(_levelSize, [](auto& s) { return static_cast<int>(s.Int(0)); });
}

std::optional<ShuffleRecord> ShuffleDatabase::ShuffleAt(const std::string& gameType, const std::string& level,
                                                        int position) {
    _shuffleAt.Bind(1, gameType).Bind(2, level).Bind(3, static_cast<std::int64_t>(position));
    return FirstRow(_shuffleAt, [](auto& s) { return ShuffleRecord{static_cast<int>(s.Int(0)), s.Blob(1)}; });
}

std::optional<ShuffleDatabase::Found> ShuffleDatabase::FindById(const std::string& gameType, int id) {
    _findById.Bind(1, gameType).Bind(2, static_cast<std::int64_t>(id));
    // The column numbers follow the SELECT list of _findById, so the two have to change together.
    return FirstRow(_findById, [](auto& s) {
        return Found{s.Text(0), static_cast<int>(s.Int(1)), static_cast<int>(s.Int(2)),
                     ShuffleRecord{static_cast<int>(s.Int(3)), s.Blob(4)}};
    });
}

}  // namespace klondike
