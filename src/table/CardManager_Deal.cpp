// The deal half of the card set: the base of winnable deals, imported once from the packaged
// deal files, the choice of the next deal, the random shuffle, and the text and analytics
// forms of a deal.
#include <algorithm>
#include <bitset>
#include <cassert>
#include <climits>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/files/ResourceStore.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "table/CardManager.h"

namespace klondike {
namespace {
struct DealFile {
    const char* gameType;
    const char* asset;
    const char* oldCopy;  // a copy earlier versions left in the data folder
};
// The first field is the key the deals are stored under and must equal what
// GameTypeEnumToDatabaseString returns, or CreateShuffle finds no level. OneOnThree has no file
// here, so nothing is imported for it.
constexpr DealFile DealFiles[] = {
    {"OneOnOne", "Shuffles/playable_OneOnOne_v1", "playable_OneOnOne_v1.json"},
    {"ThreeOnThree", "Shuffles/playable_ThreeOnThree_v1", "playable_ThreeOnThree_v1.json"},
};

// A stored deal is dealt only when it holds every card exactly once; anything else would
// leave the table without a card or with one twice.
bool IsWholeDeck(const std::vector<std::uint8_t>& values) {
    if (values.size() != static_cast<std::size_t>(CardManager::CardCount)) return false;
    std::bitset<CardManager::CardCount> seen;
    for (std::uint8_t v : values) {
        // The range test has to come first, as operator[] of a bitset does not check its index.
        // With 52 values, all below 52 and none repeated, no card can be absent.
        if (v >= CardManager::CardCount || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

// The Base64 alphabet: a character's place is the six-bit value it stands for, so another order
// would change the meaning of codes already given out.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A whole deck encodes to 17 blocks of three cards and one of a single card.
constexpr std::size_t EncodedDeckSize = 72;

// Positions 0 to 23 are the deck; then the stacks take one to seven cards in turn, so stack 3
// holds 27 to 29 and stack 7 holds 45 to 51. The labels are part of the text SetRestoredDeal
// compares, so rewording them breaks the match with older records.
const char* PositionLabel(int i) {
    if (i < 24) return "Deck: card #";
    if (i < 25) return "Stack 1: card #";
    if (i < 27) return "Stack 2: card #";
    if (i < 30) return "Stack 3: card #";
    if (i < 34) return "Stack 4: card #";
    if (i < 39) return "Stack 5: card #";
    if (i < 45) return "Stack 6: card #";
    return "Stack 7: card #";
}

std::string Joined(const std::vector<int>& values, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < values.size(); ++i) {
        if (i > from) out += ",";
        out += std::to_string(values[i]);
    }
    return out;
}
}  // namespace

ShuffleDatabase* CardManager::Database() {
    if (!_databaseTried) {
        // Set before the attempt, so that a failed open is not repeated on each call.
        // RebuildDatabase clears the flag to get a fresh open.
        _databaseTried = true;
        _database = ShuffleDatabase::Open(databasePath.empty() ? ":memory:" : databasePath);
        if (!_database) engine::Log::Error("no deal base: every game gets a random deal");
    }
    return _database.get();
}

std::optional<std::string> CardManager::GameTypeEnumToDatabaseString(GameType gameType) {
    switch (gameType) {
        case GameType::OneOnOne: return "OneOnOne";
        case GameType::OneOnThree: return "OneOnThree";
        case GameType::ThreeOnThree: return "ThreeOnThree";
    }
    return std::nullopt;
}

// Only a failed write counts as failure, since that is what makes the caller rebuild the base. A
// packaged file that is missing or malformed still returns true: a new base would not cure it.
bool CardManager::StoreMissingDealFiles(ShuffleDatabase& db) {
    bool stored = true;
    for (const DealFile& file : DealFiles) {
        if (db.IsWhole(file.gameType)) continue;
        const auto record = GetGameTypeShufflesRecordFromJson(file.gameType, file.asset);
        if (record && !db.Add(*record)) {
            engine::Log::Error(std::string("deal base: ") + file.gameType + " not stored");
            stored = false;
        }
    }
    return stored;
}

// Destroys the current database object, so a pointer taken earlier from Database() dangles
// afterwards and must be fetched again.
void CardManager::RebuildDatabase() {
    if (_databaseRebuilt) return;  // a second damage in one run is a disk that cannot hold the base
    _databaseRebuilt = true;
    engine::Log::Warning("deal base " + databasePath + " is damaged; it is made again from the packaged deal files");
    // The base is closed before its files are deleted. The -wal and -shm files are SQLite's
    // companions of the main file and go with it, as an old log must not be met by the new base.
    _database.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) engine::Files::Delete(databasePath + suffix);
    _databaseTried = false;
    if (ShuffleDatabase* db = Database()) StoreMissingDealFiles(*db);
}

void CardManager::LoadPlayableShufflesFromJsonToDatabaseIfNotLoaded() {
    for (const DealFile& file : DealFiles)
        engine::Files::Delete(engine::Files::Join(engine::Files::PersistentDataPath(), file.oldCopy));
    ShuffleDatabase* db = Database();
    if (!db) return;
    // A file that cannot take what it lacks has damaged pages: they stay until the file is new.
    if (!StoreMissingDealFiles(*db) && !databasePath.empty()) RebuildDatabase();
}

// The file is an object of level names, each with a list of deals; a deal's first number is its Id
// and the rest are card indexes, so [17, 3, 40] reads as Id 17 with the cards 3 and 40. One bad
// entry rejects the whole file, so a partial record never reaches Add, which replaces what the
// base holds of the type.
std::optional<GameTypeShufflesRecord> CardManager::GetGameTypeShufflesRecordFromJson(
    const std::string& gameTypeName, const std::string& textAssetPath) const {
    const engine::ResourceStore& store = resources ? *resources : engine::ResourceStore::Instance();
    const auto text = store.LoadText(textAssetPath);
    auto fail = [&](const std::string& why) -> std::optional<GameTypeShufflesRecord> {
        engine::Log::Warning("deal file " + textAssetPath + " not loaded: " + why);
        return std::nullopt;
    };
    if (!text) return fail("missing");
    // Ordered, so that the levels keep the order of the file.
    const auto json = engine::ParseJson<nlohmann::ordered_json>(*text);
    if (!json.is_object()) return fail("not a JSON object");
    GameTypeShufflesRecord record;
    record.GameType = gameTypeName;
    for (const auto& [level, deals] : json.items()) {
        if (!deals.is_array()) return fail("level " + level + " is not a list of deals");
        DifficultyLevelRecord levelRecord;
        levelRecord.Shuffles.reserve(deals.size());
        for (const auto& deal : deals) {
            if (!deal.is_array() || deal.empty()) return fail("a deal of level " + level + " is not a list of numbers");
            ShuffleRecord shuffle;
            shuffle.Values.reserve(deal.size() - 1);
            for (std::size_t i = 0; i < deal.size(); ++i) {
                if (!deal[i].is_number_integer()) return fail("a deal of level " + level + " holds a non-integer");
                const auto value = deal[i].get<long long>();
                if (i == 0) {
                    // Checked while the value is still a long long, because narrowing it first
                    // would turn a huge Id into a different one.
                    if (value < INT_MIN || value > INT_MAX) return fail("a deal Id of level " + level + " is out of range");
                    shuffle.Id = static_cast<int>(value);
                } else {
                    shuffle.Values.push_back(static_cast<std::uint8_t>(value));
                }
            }
            levelRecord.Shuffles.push_back(std::move(shuffle));
        }
        record.DifficultyLevels.emplace_back(level, std::move(levelRecord));
    }
    return record;
}

std::optional<ShuffleRecord> CardManager::ChooseRandomShuffle(const std::string& gameType, const std::string& difficulty,
                                                              int& randomIndex, int& shufflesInCollection) {
    // Both outs are cleared before the first return. A level that exists with no deals then gives
    // a count of 0 and keeps the index at -1.
    randomIndex = shufflesInCollection = -1;
    ShuffleDatabase* db = Database();
    if (!db) return std::nullopt;
    const auto size = db->LevelSize(gameType, difficulty);
    if (!size) return std::nullopt;
    shufflesInCollection = *size;
    if (shufflesInCollection <= 0) return std::nullopt;
    // The upper bound is excluded: a level of 500 deals gives 0 to 499, the positions Add numbers
    // from zero.
    randomIndex = engine::Random::Range(0, shufflesInCollection);
    if (auto shuffle = db->ShuffleAt(gameType, difficulty, randomIndex)) return shuffle;
    // The level says the deal is there: a page that does not read. The base is made again and
    // the same deal read from it.
    if (databasePath.empty()) return std::nullopt;
    RebuildDatabase();
    // The rebuild freed the object db pointed to. If the new base cannot be opened or lacks this
    // position, the result is empty and CreateShuffle deals at random.
    db = Database();
    return db ? db->ShuffleAt(gameType, difficulty, randomIndex) : std::nullopt;
}

// The sources are tried in order: the forced Id, the forced card list, then the base at the next
// difficulty. A simulation leaves the current deal and both forced values as they are.
void CardManager::Shuffle(bool simulation, GameType gameType) {
    if (simulation) return;
    if (forcedFirstDealId) {
        const int id = *forcedFirstDealId;
        // Cleared before the attempt, so an Id that is not found is tried once and later games are
        // dealt normally.
        forcedFirstDealId.reset();
        if (CreateShuffleDebug(gameType, id)) return;
        engine::Log::Error("no deal " + std::to_string(id) + " in the base: a deal of its own is dealt");
    }
    if (forcedFirstDeal) {
        ShuffledCards = CardIndexesToRefs(&*forcedFirstDeal);
        forcedFirstDeal.reset();
        // With no level and no Id, CurrentDealCode gives the encoded cards for this deal.
        _currentDeal = {gameType, std::nullopt, std::nullopt};
        return;
    }
    assert(nextDifficulty && "the scene tells the card set where the next difficulty comes from");
    CreateShuffle(gameType, nextDifficulty());
}

void CardManager::CreateShuffle(GameType gameType, int difficulty) {
    const auto name = GameTypeEnumToDatabaseString(gameType);
    int randomIndex = -1, shufflesInCollection = -1;
    const auto shuffle =
        name ? ChooseRandomShuffle(*name, std::to_string(difficulty), randomIndex, shufflesInCollection) : std::nullopt;
    // A random deal replaces the stored one in three cases: the game type has no name, the level
    // yields no deal, or the deal is not a whole deck. storedDealDealt is then not called.
    if (!shuffle || !InstallStoredDeal(*shuffle, gameType, difficulty)) {
        InstallRandomDeal(gameType);
        return;
    }
    // Called only after the install, because GetCurrentShuffleData reads the ShuffledCards just
    // filled.
    if (storedDealDealt) storedDealDealt({GetCurrentShuffleData(), randomIndex, shufflesInCollection, std::nullopt, shuffle->Id});
}

bool CardManager::CreateShuffleDebug(GameType gameType, int id) {
    const auto name = GameTypeEnumToDatabaseString(gameType);
    ShuffleDatabase* db = Database();
    const auto found = name && db ? db->FindById(*name, id) : std::nullopt;
    int level = 0;
    if (found) {
        // Levels are stored as text, and stoi throws on one that is no number or too large. Such a
        // deal is still dealt, as level 0.
        try {
            level = std::stoi(found->level);
        } catch (const std::exception&) {
            level = 0;
        }
    }
    if (!found || !InstallStoredDeal(found->shuffle, gameType, level)) {
        engine::Log::Error("Shuffle with Id:" + std::to_string(id) + " not found in database");
        // Reached for an unknown Id and for a deal refused as incomplete; in both cases the
        // current deal is untouched, and Shuffle goes on to its next source.
        return false;
    }
    if (storedDealDealt)
        storedDealDealt({GetCurrentShuffleData(), found->position, found->levelSize, level, found->shuffle.Id});
    return true;
}

bool CardManager::InstallStoredDeal(const ShuffleRecord& shuffle, GameType gameType, int level) {
    // Tested before anything is changed, so a refused deal leaves ShuffledCards and _currentDeal
    // in step with each other.
    if (!IsWholeDeck(shuffle.Values)) {
        engine::Log::Error("deal " + std::to_string(shuffle.Id) + " of the base does not hold each card once; not dealt");
        return false;
    }
    ShuffledCards.resize(CardCount);
    for (int i = 0; i < CardCount; ++i) ShuffledCards[static_cast<std::size_t>(i)] = CardIndexToRef(shuffle.Values[static_cast<std::size_t>(i)]);
    _currentDeal = {gameType, level, shuffle.Id};
    return true;
}

void CardManager::SetRestoredDeal(GameType gameType) {
    const StoredDeal recorded = recordedDeal ? recordedDeal() : StoredDeal{};
    // The recorded level and Id are taken over only when the recorded text equals that of the
    // cards on the table. The empty test keeps a blank record from matching an empty
    // ShuffledCards.
    if (recorded.data.empty() || recorded.data != GetCurrentShuffleData()) {
        _currentDeal = {gameType, std::nullopt, std::nullopt};
        return;
    }
    const int level = recorded.difficulty.value_or(-1);
    // A missing or negative difficulty leaves the level out, while the Id is still taken over.
    _currentDeal = {gameType, level >= 0 ? std::optional<int>(level) : std::nullopt, recorded.databaseId};
}

void CardManager::InstallRandomDeal(GameType gameType) {
    ShuffledCards = ShuffleRandomly();
    _currentDeal = {gameType, std::nullopt, std::nullopt};
}

std::vector<Card*> CardManager::ShuffleRandomly() const {
    // Fisher-Yates: every order of the 52 cards equally likely.
    std::vector<Card*> result = _cards;
    // The range includes i itself, so a card may stay where it is; leaving it out would make many
    // orders impossible.
    for (int i = static_cast<int>(result.size()) - 1; i > 0; --i)
        std::swap(result[static_cast<std::size_t>(i)], result[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    return result;
}

std::string CardManager::GetCurrentShuffleData() const {
    std::string text;
    for (std::size_t i = 0; i < ShuffledCards.size(); ++i) {
        const Card* card = ShuffledCards[i];
        // A line for position 24 starts "Stack 1: card #24, name: ". A null card gives an empty
        // name, so the number of lines still equals the number of positions.
        text += PositionLabel(static_cast<int>(i)) + std::to_string(i) + ", name: " + (card ? card->Object().Name() : "") + "\n";
    }
    return text;
}

std::map<std::string, std::string> CardManager::ShuffleToHalves(const std::vector<int>& shuffle) {
    // Positions 0 to 25 and 26 to 51. A list of 26 cards or fewer leaves the second half empty.
    return {{"first", Joined(shuffle, 0, 26)}, {"second", Joined(shuffle, 26, 52)}};
}

// Packs three cards as bytes into 24 bits and writes them as four characters: 0, 1, 2 make 258,
// which splits into 0, 0, 4, 2 and gives "AAEC". A last block of n cards gets n + 1 characters and
// is filled up with '=', so a lone 51 becomes "Mw==".
std::string CardManager::ShuffleToEncodedString(const std::vector<int>& cards) {
    std::string out;
    for (std::size_t i = 0; i < cards.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, cards.size() - i);
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 3; ++k)
            block = block << 8 | (k < n ? static_cast<std::uint8_t>(cards[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? Alphabet[(block >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<CardManager::DealCode> CardManager::ParseDealCode(std::string_view code) {
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    // Nine digits are the limit because 999999999 fits an int, so stoi cannot overflow. The Id is
    // not looked up here; HasBaseDeal does that.
    if (!code.empty() && code.size() <= 9 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return DealCode{std::stoi(std::string(code)), {}};
    if (code.size() != EncodedDeckSize || !code.ends_with("==")) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < code.size(); i += 4) {
        const bool last = i + 4 == code.size();
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = code[i + k];
            // strchr also finds the terminator of Alphabet when asked for a zero character, which
            // is why the next test refuses '\0' by itself.
            const char* at = c == '=' ? nullptr : std::strchr(Alphabet, c);
            // Padding only closes the last block, after its one card.
            if (c == '\0' || (!at && !(last && k >= 2))) return std::nullopt;
            block = block << 6 | (at ? static_cast<std::uint32_t>(at - Alphabet) : 0u);
        }
        // The reverse of the encoding: "AAEC" gives 258 again and so the bytes 0, 1, 2. The last
        // block yields one byte, which makes 17 * 3 + 1 = 52 cards.
        for (std::size_t k = 0; k < (last ? 1u : 3u); ++k) bytes.push_back(static_cast<std::uint8_t>(block >> (16 - 8 * k)));
    }
    // Encoding the cards again refuses a second spelling of the same deal. The last two characters
    // carry 12 bits for an 8-bit card, so "Mx==" would also decode to 51, but only "Mw==" is
    // accepted.
    if (!IsWholeDeck(bytes) || ShuffleToEncodedString(std::vector<int>(bytes.begin(), bytes.end())) != code) return std::nullopt;
    return DealCode{std::nullopt, std::vector<int>(bytes.begin(), bytes.end())};
}

std::string CardManager::CurrentDealCode() const {
    if (_currentDeal.id) return std::to_string(*_currentDeal.id);
    std::vector<int> deal;
    // A null card is written as 0, so that the cards after it keep their places in the code.
    for (const Card* card : ShuffledCards) deal.push_back(card ? card->Index : 0);
    return ShuffleToEncodedString(deal);
}

// An Id is returned unchanged, as only the 72-character form is split. The result is for display:
// with the line break inside, ParseDealCode does not accept it.
std::string CardManager::DealCodeLines(const std::string& code) {
    if (code.size() != EncodedDeckSize) return code;
    return code.substr(0, EncodedDeckSize / 2) + "\n" + code.substr(EncodedDeckSize / 2);
}

// Only looks the deal up and installs nothing. The answer is also false when the base cannot be
// opened.
bool CardManager::HasBaseDeal(GameType gameType, int id) {
    const auto name = GameTypeEnumToDatabaseString(gameType);
    ShuffleDatabase* db = Database();
    return name && db && db->FindById(*name, id);
}

}  // namespace klondike
