#pragma once
// The set of 52 cards, created once and reused by every game, and the deal they are dealt in:
// drawn from the base of winnable deals at the player's difficulty, or shuffled at random when
// the base has none for it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "types/GameTypes.h"
#include "table/Card.h"
#include "table/ShuffleDatabase.h"

namespace engine {
class ResourceStore;
}

namespace klondike {

using CardEvent = engine::Event<const CardEventArgs&>;

class CardManager : public engine::Component {
public:
    static constexpr int CardCount = 52;

    // The card object template: makes one card object under the given parent.
    std::function<Card&(engine::Scene&, engine::GameObject& parent)> cardTemplate;

    CardEvent CardPressed;
    CardEvent CardReleased;

    // Element i is the card at deal position i.
    std::vector<Card*> ShuffledCards;
    // A deal given on the command line: replaces the first drawn deal (for tests and replays).
    std::optional<std::vector<int>> forcedFirstDeal;
    // The deal of the base with this Id for the first game (a deal code given at start).
    std::optional<int> forcedFirstDealId;

    // The theme picker's announcements of a new back or face style, handed in by the scene, as
    // the picker lies above the card set; either may be absent.
    struct PickerEvents {
        engine::Event<>* cardBackChanged = nullptr;
        engine::Event<>* cardStyleChanged = nullptr;
    };
    PickerEvents pickerEvents;

    // Also repaints the cards whenever the theme picker puts in a new back or face style.
    void Init(engine::GameObject& cardRoot);
    void OnDestroy() override;
    void InitCards();
    Card& CreateCardObject(int i);
    void ApplyTheme();
    void ApplyCardBack();
    void ApplyCardsStyle();

    void SetCardsVisibility(bool visible);
    bool IsAllCardsUp() const;
    Card* CardIndexToRef(int index) const;
    std::vector<Card*> CardIndexesToRefs(const std::vector<int>* indexes) const;
    const std::vector<Card*>& Cards() const { return _cards; }

    // Where the deal base is kept: a file in the data folder, set by the scene. Empty keeps it in
    // memory (tests). The packaged deal files come from `resources` (the game's store if unset).
    std::string databasePath;
    engine::ResourceStore* resources = nullptr;

    // What the current deal is: from the base (its level and Id) or random (neither).
    struct DealSource {
        GameType gameType = GameType::OneOnOne;
        std::optional<int> level;
        std::optional<int> id;
    };
    const DealSource& CurrentDeal() const { return _currentDeal; }
    // After a restore: the restored ShuffledCards are the deal the player record describes (its
    // level and Id then), or a random one.
    void SetRestoredDeal(GameType gameType);

    // What the deal asks of the player's rating and tells the player record, handed in by the
    // scene, as both live above the card set: the difficulty of the next deal, and the place in
    // the base of a stored deal once it is installed (its level too when a deal was chosen by Id).
    struct StoredDeal {
        std::string data;
        int number = -1;
        int inCollection = -1;
        std::optional<int> difficulty;
        int databaseId = -1;
    };
    std::function<int()> nextDifficulty;
    std::function<void(const StoredDeal&)> storedDealDealt;
    // The deal the player record describes now (its text, level and Id), for a restored game.
    std::function<StoredDeal()> recordedDeal;

    void Shuffle(bool simulation, GameType gameType);
    void CreateShuffle(GameType gameType, int difficulty);
    // A stored deal of the level, or nothing; both outs are -1 unless the level has deals.
    std::optional<ShuffleRecord> ChooseRandomShuffle(const std::string& gameType, const std::string& difficulty,
                                                     int& randomIndex, int& shufflesInCollection);
    std::vector<Card*> ShuffleRandomly() const;
    // Imports the packaged deal files into the base, once per installation.
    void CopyWinnableBase() { LoadPlayableShufflesFromJsonToDatabaseIfNotLoaded(); }
    void LoadPlayableShufflesFromJsonToDatabaseIfNotLoaded();
    std::optional<GameTypeShufflesRecord> GetGameTypeShufflesRecordFromJson(const std::string& gameTypeName,
                                                                            const std::string& textAssetPath) const;
    static std::optional<std::string> GameTypeEnumToDatabaseString(GameType gameType);
    // The stored deal with that Id (the debug panel); an unknown Id keeps the current deal.
    void ShuffleDebug(GameType gameType, int id) { CreateShuffleDebug(gameType, id); }
    bool CreateShuffleDebug(GameType gameType, int id);

    // The current deal as text, one line per position, for the player record.
    std::string GetCurrentShuffleData() const;
    // Analytics forms of a deal given as its card indexes in deal order.
    static std::map<std::string, std::string> ShuffleToHalves(const std::vector<int>& shuffle);
    static std::string ShuffleToEncodedString(const std::vector<int>& cards);

    // A deal code: the Id of a deal of the base, or the encoded shuffle of a deal that is not.
    struct DealCode {
        std::optional<int> baseId;
        std::vector<int> cards;  // when not from the base: each card once, in deal order
    };
    // Null when the code is neither an Id nor the encoding of a whole deck.
    static std::optional<DealCode> ParseDealCode(std::string_view code);
    std::string CurrentDealCode() const;
    // The code as shown in a window: an encoded shuffle in two lines of 36 characters.
    static std::string DealCodeLines(const std::string& code);
    // Whether the base holds a deal of the game type with that Id.
    bool HasBaseDeal(GameType gameType, int id);
    // The base, opened on first use (null when it cannot be).
    ShuffleDatabase* Database();

private:
    void UnsubscribePicker();
    void OnCardPressed(const CardEventArgs& a);
    void OnCardReleased(const CardEventArgs& a);

    // Installs a stored deal when it holds each card once; false (logged) when it does not.
    bool InstallStoredDeal(const ShuffleRecord& shuffle, GameType gameType, int level);
    void InstallRandomDeal(GameType gameType);
    // Stores each packaged deal file the base does not hold whole; false when one could not be.
    bool StoreMissingDealFiles(ShuffleDatabase& db);
    // Replaces a damaged base file with a new one made from the packaged files, once a run.
    void RebuildDatabase();

    engine::GameObject* _cardRoot = nullptr;
    std::vector<Card*> _cards;
    std::unique_ptr<ShuffleDatabase> _database;
    bool _databaseTried = false;
    bool _databaseRebuilt = false;
    DealSource _currentDeal;
};

}  // namespace klondike
