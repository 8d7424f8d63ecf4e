// The player record over the key-value store: the fresh-install value of every key, the stored
// names and forms, and the undo count's announcement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "progress/PlayerController.h"
#include "progress/PlayerKeys.h"

namespace klondike {
namespace {

using P = PlayerController;
using Value = std::variant<int, bool, std::string>;

// Checks the player record against a table with one row for each stored property: its key, how to
// read it, its default, a write and the form that write takes in the store. The first test walks
// the table twice, reading everything from an empty store before it writes anything. The others go
// through the same accessors for flags and for the undo count's event. The store and the event are
// shared by the whole process, so the fixture resets them around the tests.
struct Property {
    const char* key;
    // Called when a check needs it, so one row can give the default before the write and the new
    // value after it.
    std::function<Value()> get;
    // Comparing variants compares the type held as well as the value, so a flag's default has to
    // be false and not 0.
    Value freshInstall;
    std::function<void()> write;  // writes a value other than the default
    Value stored;                 // what the store then holds under the key
};

// A flag is read as a bool but stored as the int 1, so its row holds false as the default and 1 as
// the stored form. Each written value must differ from the default, or the last check of the table
// test fails.
std::vector<Property> Properties() {
    return {
        {"UndosRemaining", [] { return Value(P::UndosRemaining()); }, 5, [] { P::SetUndosRemaining(2); }, 2},
        {"shuffleDifficulty", [] { return Value(P::ShuffleDifficulty()); }, -1, [] { P::SetShuffleDifficulty(9); }, 9},
        {"currentShuffleDataKey", [] { return Value(P::CurrentShuffleData()); }, std::string(),
         [] { P::SetCurrentShuffleData("Deck: card #0"); }, std::string("Deck: card #0")},
        {"shufflesInCollectionKey", [] { return Value(P::ShufflesInCollection()); }, 0,
         [] { P::SetShufflesInCollection(40); }, 40},
        {"IsContinueGameKey", [] { return Value(P::IsContinueGame()); }, false, [] { P::SetIsContinueGame(true); }, 1},
        {"IsLastGameWinKey", [] { return Value(P::IsLastGameWin()); }, false, [] { P::SetIsLastGameWin(true); }, 1},
        {"debugEnabled", [] { return Value(P::DebugMenuEnabled()); }, false, [] { P::SetDebugMenuEnabled(true); }, 1},
        {"DifficultyRangeKey", [] { return Value(P::DifficultyRange()); }, std::string(),
         [] { P::SetDifficultyRange("-0.3:0.9"); }, std::string("-0.3:0.9")},
        {"CurrentShuffleNumber", [] { return Value(P::CurrentShuffleNumber()); }, 0,
         [] { P::SetCurrentShuffleNumber(17); }, 17},
        {"gamesTotal", [] { return Value(P::TotalGames()); }, 1, [] { P::SetTotalGames(3); }, 3},
        {"gamesToWin", [] { return Value(P::GamesToWin()); }, 1, [] { P::SetGamesToWin(4); }, 4},
        {"totalWins", [] { return Value(P::TotalWins()); }, 1, [] { P::SetTotalWins(5); }, 5},
        {"totalLosesCount", [] { return Value(P::TotalLoses()); }, 1, [] { P::SetTotalLoses(6); }, 6},
        {"totalResetsCount", [] { return Value(P::TotalResets()); }, 1, [] { P::SetTotalResets(7); }, 7},
        {"DatabaseShuffleIdKey", [] { return Value(P::DatabaseId()); }, 1, [] { P::SetDatabaseId(1125); }, 1125},
    };
}

struct PlayerRecordTest : ::testing::Test {
    void SetUp() override { engine::KeyValueStore::SetInstance(nullptr); }
    void TearDown() override {
        engine::KeyValueStore::SetInstance(nullptr);
        // The event is static and a subscriber may capture a test's locals by reference. Left
        // subscribed, it would write to variables that no longer exist when a later test sets the
        // undo count.
        P::OnUndosRemainingChange.Clear();
    }
    // Looked up on every call and not kept, because SetUp and TearDown drop the instance.
    engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
};

TEST_F(PlayerRecordTest, AFreshInstallReadsTheDefaultsAndEachWriteLandsUnderItsKey) {
    for (const auto& p : Properties()) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(), p.freshInstall);
        EXPECT_FALSE(Store().HasKey(p.key)) << "a read stores nothing";
    }
    for (const auto& p : Properties()) {
        SCOPED_TRACE(p.key);
        p.write();
        // A null pointer here means the row stores text. The fallbacks -1000 and "?" match no row,
        // so a missing key fails the check instead of passing as a default.
        if (const int* i = std::get_if<int>(&p.stored))
            EXPECT_EQ(Store().GetInt(p.key, -1000), *i);
        else
            EXPECT_EQ(Store().GetString(p.key, "?"), std::get<std::string>(p.stored));
        EXPECT_NE(p.get(), p.freshInstall);
    }
}

TEST_F(PlayerRecordTest, AFlagIsTrueForAnyStoredNumberButZero) {
    // Written straight to the store, because the setter turns a flag into 0 or 1 and could not
    // produce a 7.
    Store().SetInt(Constants::Player::IsContinueGame, 7);
    EXPECT_TRUE(P::IsContinueGame());
    P::SetIsContinueGame(false);
    // The fallback -1 tells a stored 0 from a removed key, which would also read as false.
    EXPECT_EQ(Store().GetInt(Constants::Player::IsContinueGame, -1), 0);
    EXPECT_FALSE(P::IsContinueGame());
}

TEST_F(PlayerRecordTest, EveryWriteOfTheUndoCountIsAnnouncedOnceAlsoWithoutAChange) {
    P::SetUndosRemaining(3);  // no subscriber: only stored
    EXPECT_EQ(P::UndosRemaining(), 3);
    int calls = 0, seen = -1;
    P::OnUndosRemainingChange.Subscribe([&] {
        ++calls;
        seen = P::UndosRemaining();
    });
    // The same value again: the event follows the write, not a difference in the value.
    P::SetUndosRemaining(3);
    EXPECT_EQ(calls, 1);
    P::SetUndosRemaining(0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, 0) << "announced after the value is stored";
    // Writing another property must leave the undo count's event silent.
    P::SetShuffleDifficulty(4);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace klondike
