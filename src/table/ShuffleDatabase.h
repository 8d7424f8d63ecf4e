#pragma once
// The deal base as stored: per game type, difficulty levels by name, each an ordered list of
// deals. Kept in an SQLite file of its own (or in memory for tests); every value reaches SQL as
// a bound parameter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/SqliteDatabase.h"

namespace klondike {

struct ShuffleRecord {
    int Id = 0;                        // the deal's number in the deal base
    std::vector<std::uint8_t> Values;  // card indexes in deal order
};

struct DifficultyLevelRecord {
    std::vector<ShuffleRecord> Shuffles;
};

struct GameTypeShufflesRecord {
    std::string GameType;
    // Levels by name ("7"), in the order the deal file lists them.
    std::vector<std::pair<std::string, DifficultyLevelRecord>> DifficultyLevels;
};

class ShuffleDatabase {
public:
    static constexpr const char* FileName = "shuffles.db";

    // The base in that file (":memory:" for one that lives with the object); null when none
    // can be made there, which is logged.
    static std::unique_ptr<ShuffleDatabase> Open(const std::string& path);

    // The game type is stored with every level and every level with its deals.
    bool IsWhole(const std::string& gameType);
    // Adds the record in one write transaction, in place of whatever the type had; false (and
    // nothing changed) when it failed.
    bool Add(const GameTypeShufflesRecord& record);
    // Deals in the level, or nothing when the game type has no such level.
    std::optional<int> LevelSize(const std::string& gameType, const std::string& level);
    std::optional<ShuffleRecord> ShuffleAt(const std::string& gameType, const std::string& level, int position);

    struct Found {
        std::string level;
        int position = 0;
        int levelSize = 0;
        ShuffleRecord shuffle;
    };
    // The first deal with that Id, levels in file order, deals in level order.
    std::optional<Found> FindById(const std::string& gameType, int id);

private:
    explicit ShuffleDatabase(std::unique_ptr<engine::SqliteDatabase> db);
    std::unique_ptr<engine::SqliteDatabase> _db;
    engine::SqliteStatement _isWhole, _levelSize, _shuffleAt, _findById;
};

}  // namespace klondike
