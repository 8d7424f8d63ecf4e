// The deal base: imported once from the deal files, a deal chosen from the level the difficulty
// names, random deals where the base has none, a damaged deal never dealt, the debug deal, and
// the text and analytics forms of a deal.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CardTemplate.h"
#include "app/DealRecord.h"
#include "platform/system/Random.h"
#include "platform/files/ResourceStore.h"
#include "progress/PlayerRating.h"
#include "scene/TableFixture.h"
#include "table/ShuffleDatabase.h"

using namespace klondike;
using namespace klondike::testing;
namespace fs = std::filesystem;

namespace {

using Deal = std::vector<int>;  // Id, then 52 card indexes

// Checks how deals get from the deal files through a stored base onto the table and into the
// player's record. A test typically writes small deal files, starts a card set of its own over
// them, which imports them into a database in the data folder, and then asks for a deal by
// difficulty or by Id. Test deals come from a seed, so the expected cards can be made again.
// Around this path the tests put trouble: missing levels, malformed files, damaged databases and
// deals that are not a full deck.
Deal MakeDeal(int id, unsigned seed) {
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    // The order for a seed depends on the standard library's shuffle, so tests compare with a deal
    // made by this function, never with a written-out order.
    std::shuffle(cards.begin(), cards.end(), std::mt19937(seed));
    Deal deal{id};
    deal.insert(deal.end(), cards.begin(), cards.end());
    return deal;
}

std::string DealFileText(const std::vector<std::pair<std::string, std::vector<Deal>>>& levels) {
    // The ordered form keeps levels as listed. A sorted object would put "12" before "4", and the
    // debug search, which takes the first match in file order, would find another deal for Id 51.
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const auto& [level, deals] : levels) file[level] = deals;
    return file.dump();
}

struct DealBaseTest : TableFixture {
    fs::path resources;
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;

    void SetUp() override {
        // The game starts first, on the packaged files; the test's own folder and the error sink
        // come after, so errors logged by that start are not collected.
        StartGame();
        resources = dataDir / "resources";
        fs::create_directories(resources / "Shuffles");
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, const std::string& m) {
            if (level == engine::LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override { engine::Log::SetSink(previousSink); }

    void WriteDealFile(const std::string& gameType, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a store reads it.
        std::ofstream(resources / "Shuffles" / ("playable_" + gameType + "_v1.json")) << text;
    }
    // A card set of its own over the test's deal files and a base file in the data folder, as a
    // start of the game makes it.
    CardManager& Start(engine::ResourceStore& store) {
        auto& cards = scene.CreateObject("cards-" + std::to_string(++_starts)).AddComponent<CardManager>();
        cards.cardTemplate = MakeCardObject;
        cards.resources = &store;
        cards.databasePath = (dataDir / "shuffles.db").string();
        ConnectDealToPlayerRecord(cards);
        cards.Init(scene.CreateObject("root-" + std::to_string(_starts)));
        // The import comes last, once the store and the database path are set; it is the step that
        // turns the deal files into a stored base.
        cards.CopyWinnableBase();
        return cards;
    }
    static std::vector<int> Dealt(const CardManager& cards) {
        std::vector<int> out;
        for (const Card* c : cards.ShuffledCards) out.push_back(c->Index);
        return out;
    }
    static bool IsWholeDeck(const std::vector<int>& cards) {
        // 52 entries, all different, from 0 to 51 can only be each card once.
        const std::set<int> distinct(cards.begin(), cards.end());
        return cards.size() == 52 && distinct.size() == 52 && *distinct.begin() == 0 && *distinct.rbegin() == 51;
    }
    static std::vector<int> CardsOf(const Deal& deal) { return {deal.begin() + 1, deal.end()}; }

private:
    int _starts = 0;
};

TEST_F(DealBaseTest, ADealIsDrawnFromTheLevelOfTheDifficultyAndRecorded) {
    std::vector<Deal> nine;
    // Ids 100 to 139 follow the file order, so the Id of a deal is 100 plus its position. The
    // single deal at level 3 would show up as Id 7 if the wrong level were read.
    for (int i = 0; i < 40; ++i) nine.push_back(MakeDeal(100 + i, i));
    WriteDealFile("OneOnOne", DealFileText({{"3", {MakeDeal(7, 99)}}, {"9", nine}}));
    engine::ResourceStore store({resources.string()});
    auto& cards = Start(store);

    std::set<int> positions;
    for (int round = 0; round < 60; ++round) {
        cards.CreateShuffle(GameType::OneOnOne, 9);
        const int index = PlayerController::CurrentShuffleNumber();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 40);
        positions.insert(index);
        EXPECT_EQ(PlayerController::ShufflesInCollection(), 40);
        EXPECT_EQ(PlayerController::DatabaseId(), 100 + index);
        EXPECT_EQ(Dealt(cards), CardsOf(nine[static_cast<std::size_t>(index)]));
        EXPECT_EQ(cards.CurrentDeal().level, 9);
        EXPECT_EQ(cards.CurrentDeal().id, 100 + index);
    }
    // Sixty draws from 40 deals give about 31 different ones on average, so more than 20 leaves
    // room for chance.
    EXPECT_GT(positions.size(), 20u) << "drawn at random, not always the same deal";
    EXPECT_EQ(PlayerController::CurrentShuffleData(), cards.GetCurrentShuffleData());
}

TEST_F(DealBaseTest, WhereTheBaseHasNoDealTheCardsAreShuffledAndTheRecordIsLeftAlone) {
    WriteDealFile("OneOnOne", DealFileText({{"3", {MakeDeal(7, 1)}}, {"4", {}}}));
    WriteDealFile("ThreeOnThree", DealFileText({{"3", {MakeDeal(8, 2)}}}));
    engine::ResourceStore store({resources.string()});
    auto& cards = Start(store);
    // A stored deal is dealt first so that the record holds Id 7. The cases below deal at random,
    // and an Id still at 7 shows that they did not overwrite it.
    cards.CreateShuffle(GameType::OneOnOne, 3);
    ASSERT_EQ(PlayerController::DatabaseId(), 7);

    struct Case {
        const char* what;
        GameType type;
        int difficulty;
    };
    for (const Case c : {Case{"no such level", GameType::OneOnOne, 17}, {"an empty level", GameType::OneOnOne, 4},
                         {"a game type without a base", GameType::OneOnThree, 3}}) {
        SCOPED_TRACE(c.what);
        cards.CreateShuffle(c.type, c.difficulty);
        EXPECT_TRUE(IsWholeDeck(Dealt(cards)));
        EXPECT_FALSE(cards.CurrentDeal().id.has_value());
        EXPECT_FALSE(cards.CurrentDeal().level.has_value());
        EXPECT_EQ(PlayerController::DatabaseId(), 7);
        EXPECT_EQ(PlayerController::CurrentShuffleNumber(), 0);
        EXPECT_EQ(PlayerController::ShufflesInCollection(), 1);
    }
    cards.CreateShuffle(GameType::ThreeOnThree, 3);
    EXPECT_EQ(PlayerController::DatabaseId(), 8);
}

TEST_F(DealBaseTest, TheDealFilesAreReadOnceAndLaterStartsUseTheStoredBase) {
    const Deal first = MakeDeal(11, 5);
    WriteDealFile("OneOnOne", DealFileText({{"5", {first}}}));
    {
        engine::ResourceStore store({resources.string()});
        Start(store);
    }
    // The files change, then go: a later start deals what the first one stored.
    WriteDealFile("OneOnOne", DealFileText({{"5", {MakeDeal(12, 6)}}}));
    engine::ResourceStore changed({resources.string()});
    auto& second = Start(changed);
    // The changed file holds Id 12, yet the stored base wins: a game type already in the base is
    // not read again.
    second.CreateShuffle(GameType::OneOnOne, 5);
    EXPECT_EQ(Dealt(second), CardsOf(first));

    fs::remove_all(resources / "Shuffles");
    engine::ResourceStore empty({resources.string()});
    auto& third = Start(empty);
    third.CreateShuffle(GameType::OneOnOne, 5);
    EXPECT_EQ(PlayerController::DatabaseId(), 11);
    // The game type that had no file at the first start is read once it has one.
    fs::create_directories(resources / "Shuffles");
    // Import is decided for each game type by itself, so a new file is picked up though the other
    // type is already stored.
    WriteDealFile("ThreeOnThree", DealFileText({{"5", {MakeDeal(13, 7)}}}));
    auto& fourth = Start(empty);
    fourth.CreateShuffle(GameType::ThreeOnThree, 5);
    EXPECT_EQ(PlayerController::DatabaseId(), 13);
}

TEST_F(DealBaseTest, AStoredDealThatDoesNotHoldEachCardOnceIsNeverDealt) {
    Deal twice = MakeDeal(21, 3);
    // Position 0 is the Id, so this repeats one card and loses another while the length stays
    // right. The second deal is one card short, and the third has a card out of range.
    twice[5] = twice[6];
    Deal shortDeal = MakeDeal(22, 4);
    shortDeal.pop_back();
    Deal wide = MakeDeal(23, 5);
    wide[1] = 52 + 256;  // narrowed to a byte it is 52: no card
    for (const Deal& bad : {twice, shortDeal, wide}) {
        SCOPED_TRACE(bad[0]);
        // With the old base still there, the new file would not be read, because its game type
        // would count as stored.
        fs::remove(dataDir / "shuffles.db");
        WriteDealFile("OneOnOne", DealFileText({{"6", {bad}}}));
        engine::ResourceStore store({resources.string()});
        auto& cards = Start(store);
        // An Id of 1 belongs to none of the bad deals and so shows whether the record was touched.
        PlayerController::SetDatabaseId(1);
        // Cleared after the start, so that the one error counted below comes from the refused
        // deal.
        errors.clear();
        cards.CreateShuffle(GameType::OneOnOne, 6);
        EXPECT_TRUE(IsWholeDeck(Dealt(cards)));
        EXPECT_FALSE(cards.CurrentDeal().id.has_value());
        EXPECT_EQ(PlayerController::DatabaseId(), 1);
        EXPECT_EQ(errors.size(), 1u);
        // Nor by the debug panel.
        const auto before = cards.ShuffledCards;
        cards.ShuffleDebug(GameType::OneOnOne, bad[0]);
        EXPECT_EQ(cards.ShuffledCards, before);
    }
}

TEST_F(DealBaseTest, AMalformedDealFileLeavesItsGameTypeWithoutABase) {
    // In turn: JSON cut off, a list where levels belong, a word among the numbers, and a deal
    // without even an Id. The well-formed second file must still be imported each time.
    for (const char* text : {"{\"3\": [[1, 2, 3", "[[1, 2]]", "{\"3\": [[1, \"two\"]]}", "{\"3\": [[]]}"}) {
        SCOPED_TRACE(text);
        fs::remove(dataDir / "shuffles.db");
        WriteDealFile("OneOnOne", text);
        WriteDealFile("ThreeOnThree", DealFileText({{"3", {MakeDeal(31, 8)}}}));
        engine::ResourceStore store({resources.string()});
        auto& cards = Start(store);
        cards.CreateShuffle(GameType::OneOnOne, 3);
        EXPECT_FALSE(cards.CurrentDeal().id.has_value());
        cards.CreateShuffle(GameType::ThreeOnThree, 3);
        EXPECT_EQ(cards.CurrentDeal().id, 31);
    }
}

TEST_F(DealBaseTest, ADamagedBaseFileIsKeptAsideAndTheBaseImportedAgain) {
    // A run of one repeated byte is no database at all. The file is moved aside, not deleted, and
    // a fresh import takes its place.
    std::ofstream(dataDir / "shuffles.db", std::ios::binary) << std::string(8192, '\x42');
    WriteDealFile("OneOnOne", DealFileText({{"2", {MakeDeal(41, 9)}}}));
    engine::ResourceStore store({resources.string()});
    auto& cards = Start(store);
    cards.CreateShuffle(GameType::OneOnOne, 2);
    EXPECT_EQ(cards.CurrentDeal().id, 41);
    EXPECT_TRUE(fs::exists(dataDir / "shuffles.db.corrupt-1"));
}

// A damaged page was never repaired ("not stored" at every start), and emptied tables gave random
// deals for ever, without a word.
TEST_F(DealBaseTest, ADamagedOrIncompleteBaseIsMadeAgainFromTheDealFiles) {
    std::vector<Deal> deals;
    for (int i = 0; i < 300; ++i) deals.push_back(MakeDeal(500 + i, 1000u + static_cast<unsigned>(i)));
    WriteDealFile("OneOnOne", DealFileText({{"2", deals}}));
    const std::string path = (dataDir / "shuffles.db").string();
    auto zeroPage = [&](int page) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1, so page 2 begins at byte 4096. Opening for both reading and writing
        // keeps the rest of the file; writing alone would truncate it.
        file.seekp(static_cast<std::streamoff>(page - 1) * 4096);
        file << std::string(4096, '\0');
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"deals emptied", [&] { engine::SqliteDatabase::Open(path, "")->Execute("DELETE FROM Shuffles"); }},
        {"levels emptied", [&] { engine::SqliteDatabase::Open(path, "")->Execute("DELETE FROM DifficultyLevels"); }},
        {"last deals gone", [&] { engine::SqliteDatabase::Open(path, "")->Execute("DELETE FROM Shuffles WHERE Position > 100"); }},
        {"the game types' page zeroed", [&] { zeroPage(2); }},
        {"the deals' first page zeroed", [&] { zeroPage(4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The side files go too: a write-ahead log left from the last case could be played into
        // the new database.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
        {
            GameTypeShufflesRecord record{"OneOnOne", {{"2", {}}}};
            for (const Deal& d : deals)
                record.DifficultyLevels[0].second.Shuffles.push_back(
                    {d[0], std::vector<std::uint8_t>(d.begin() + 1, d.end())});
            auto db = ShuffleDatabase::Open(path);
            ASSERT_TRUE(db && db->Add(record));
        }  // closed: everything is in the file itself, where the damage goes
        c.spoil();
        engine::ResourceStore store({resources.string()});
        auto& cards = Start(store);
        std::set<int> ids;
        for (int round = 0; round < 50; ++round) {
            cards.CreateShuffle(GameType::OneOnOne, 2);
            ASSERT_TRUE(cards.CurrentDeal().id.has_value()) << "round " << round;
            ids.insert(*cards.CurrentDeal().id);
        }
        // Fifty draws from 300 deals give about 46 different Ids on average; far fewer would point
        // to a base with most deals missing.
        EXPECT_GT(ids.size(), 25u);
        auto check = engine::SqliteDatabase::Open(path, "");
        auto quick = check->Prepare("PRAGMA quick_check");
        ASSERT_TRUE(quick.Step());
        EXPECT_EQ(quick.Text(0), "ok");
    }
}

TEST_F(DealBaseTest, TheDebugDealIsFoundByItsIdInAnyLevel) {
    WriteDealFile("OneOnOne", DealFileText({{"4", {MakeDeal(50, 1), MakeDeal(51, 2)}},
                                             {"x", {MakeDeal(60, 3)}},
                                             {"12", {MakeDeal(70, 4), MakeDeal(71, 5), MakeDeal(51, 6)}}}));
    engine::ResourceStore store({resources.string()});
    auto& cards = Start(store);
    cards.ShuffleDebug(GameType::OneOnOne, 71);
    // Id 71 is the second of three deals at level 12, hence position 1 of 3 in the record.
    EXPECT_EQ(Dealt(cards), CardsOf(MakeDeal(71, 5)));
    EXPECT_EQ(PlayerController::ShuffleDifficulty(), 12);
    EXPECT_EQ(PlayerController::CurrentShuffleNumber(), 1);
    EXPECT_EQ(PlayerController::ShufflesInCollection(), 3);
    EXPECT_EQ(PlayerController::DatabaseId(), 71);
    // The first of two deals with one Id, in file order; a level name that is no number is 0.
    cards.ShuffleDebug(GameType::OneOnOne, 51);
    EXPECT_EQ(Dealt(cards), CardsOf(MakeDeal(51, 2)));
    cards.ShuffleDebug(GameType::OneOnOne, 60);
    EXPECT_EQ(PlayerController::ShuffleDifficulty(), 0);

    // An unknown Id changes neither the cards nor the record, which keeps the 60 of the deal
    // before; one error names the Id.
    const auto before = cards.ShuffledCards;
    errors.clear();
    cards.ShuffleDebug(GameType::OneOnOne, 999);
    EXPECT_EQ(cards.ShuffledCards, before);
    EXPECT_EQ(errors, std::vector<std::string>{"Shuffle with Id:999 not found in database"});
    EXPECT_EQ(PlayerController::DatabaseId(), 60);
}

TEST_F(DealBaseTest, TheShippedBaseGivesANewPlayerADealOfLevelsThreeToNine) {
    // The start-up of the fixture imported the packaged files.
    const auto text = engine::ResourceStore::Instance().LoadText("Shuffles/playable_OneOnOne_v1");
    ASSERT_TRUE(text);
    const auto file = nlohmann::json::parse(*text);
    const auto& deal = table.cards->CurrentDeal();
    ASSERT_TRUE(deal.level && deal.id);
    EXPECT_GE(*deal.level, 3);
    EXPECT_LE(*deal.level, 9);
    // The recorded level and position must lead to the very entry of the packaged file that was
    // dealt.
    const auto& level = file[std::to_string(*deal.level)];
    const auto& stored = level[static_cast<std::size_t>(PlayerController::CurrentShuffleNumber())];
    EXPECT_EQ(stored[0], *deal.id);
    EXPECT_EQ(Dealt(*table.cards), CardsOf(stored.get<Deal>()));
    EXPECT_EQ(PlayerController::ShufflesInCollection(), static_cast<int>(level.size()));
}

TEST(DealForms, HalvesAndTheEncodedStringOfADeal) {
    std::vector<int> ordered(52);
    std::iota(ordered.begin(), ordered.end(), 0);
    const auto halves = CardManager::ShuffleToHalves(ordered);
    EXPECT_EQ(halves.at("first"), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25");
    EXPECT_EQ(halves.at("second"), "26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51");
    EXPECT_EQ(CardManager::ShuffleToEncodedString(ordered),
              "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMw==");
    // The reversed deal shows that the string follows the order of the cards and not just their
    // set.
    std::vector<int> reversed(ordered.rbegin(), ordered.rend());
    EXPECT_EQ(CardManager::ShuffleToEncodedString(reversed),
              "MzIxMC8uLSwrKikoJyYlJCMiISAfHh0cGxoZGBcWFRQTEhEQDw4NDAsKCQgHBgUEAwIBAA==");
}

TEST_F(DealBaseTest, TheDescriptionOfADealHasALinePerPositionLabelledByItsPlace) {
    std::istringstream text(table.cards->GetCurrentShuffleData());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 52u);
    const Card* first = table.cards->ShuffledCards[0];
    EXPECT_EQ(lines[0], "Deck: card #0, name: " + first->Object().Name());
    // Places 0 to 23 are the deck. Column n then takes n cards, so the first column is place 24,
    // the second 25 and 26, and the seventh starts at 24 + 21 = 45. Searching backwards from 0
    // matches at the start of the line only.
    EXPECT_EQ(lines[23].rfind("Deck: card #23, name: card_", 0), 0u);
    EXPECT_EQ(lines[24].rfind("Stack 1: card #24, name: ", 0), 0u);
    EXPECT_EQ(lines[26].rfind("Stack 2: card #26, name: ", 0), 0u);
    EXPECT_EQ(lines[44].rfind("Stack 6: card #44, name: ", 0), 0u);
    EXPECT_EQ(lines[45].rfind("Stack 7: card #45, name: ", 0), 0u);
}

TEST_F(DealBaseTest, ARandomDealPutsEveryCardInEveryPlaceAlike) {
    // Sorting by random keys kept the index order of equal keys, which pulled the first cards
    // forward by half a place on average; a fair shuffle leaves every card at 25.5.
    engine::Random::InitState(2024);
    constexpr int Rounds = 20000;
    double first = 0, last = 0;
    for (int i = 0; i < Rounds; ++i) {
        const auto deal = table.cards->ShuffleRandomly();
        for (int p = 0; p < 52; ++p) {
            if (deal[static_cast<std::size_t>(p)]->Index == 0) first += p;
            if (deal[static_cast<std::size_t>(p)]->Index == 51) last += p;
        }
    }
    // A fair place averages (0 + 51) / 2 = 25.5. Its spread is about 15, so the mean of 20000
    // deals strays by about 0.1; 0.3 leaves room for that, while a pull of half a place would
    // fail.
    EXPECT_NEAR(first / Rounds, 25.5, 0.3);
    EXPECT_NEAR(last / Rounds, 25.5, 0.3);
}
}  // namespace
