// "shuffles.db" rows as a damaged or hand-made file may hold them (levels of any size, deals of
// any bytes), read through the deal base as a new game reads them: a level's size, a deal at a
// position, a deal by its number, and the check of a whole game type.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Quiet.h"
#include "platform/store/SqliteDatabase.h"
#include "table/ShuffleDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    static int n = 0;
    // A file of its own each time, as the base reopens it; the rows go in through plain SQL.
    const std::string path = "/tmp/klondike-fuzz-rows-" + std::to_string(::getpid()) + ".db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    std::size_t at = 0;
    auto byte = [&]() -> int { return at < size ? data[at++] : 0; };
    auto number = [&]() -> std::int64_t {
        std::int64_t v = 0;
        if (at + 8 <= size) std::memcpy(&v, data + at, 8);
        at += 8;
        return v;
    };
    {
        auto db = klondike::ShuffleDatabase::Open(path);  // makes the tables
        if (!db) return 0;
    }
    {
        auto raw = engine::SqliteDatabase::Open(path, "", {.checkEveryPage = false, .statements = {}});
        raw->Prepare("INSERT INTO GameTypeShuffles (GameType) VALUES ('OneOnOne')").Run();
        const int levels = byte() % 4;
        for (int l = 0; l < levels; ++l) {
            const std::string level = std::to_string(byte() % 20);
            raw->Prepare("INSERT OR REPLACE INTO DifficultyLevels VALUES ('OneOnOne', ?1, ?2, ?3)")
                .Bind(1, level).Bind(2, number()).Bind(3, number()).Run();
            const int deals = byte() % 4;
            for (int d = 0; d < deals; ++d) {
                const std::int64_t position = number(), id = number();
                const std::size_t length = static_cast<std::size_t>(byte()) % 64;
                std::vector<std::uint8_t> cards(data + std::min(at, size), data + std::min(at + length, size));
                at += length;
                raw->Prepare("INSERT OR REPLACE INTO Shuffles VALUES ('OneOnOne', ?1, ?2, ?3, ?4)")
                    .Bind(1, level).Bind(2, position).Bind(3, id).BindBlob(4, cards).Run();
            }
        }
    }
    auto db = klondike::ShuffleDatabase::Open(path);
    if (!db) return 0;
    db->IsWhole("OneOnOne");
    for (int level = 0; level < 20; ++level) {
        const auto size = db->LevelSize("OneOnOne", std::to_string(level));
        if (size && *size > 0) db->ShuffleAt("OneOnOne", std::to_string(level), static_cast<int>(++n % *size));
    }
    db->FindById("OneOnOne", static_cast<int>(number()));
    return 0;
}
