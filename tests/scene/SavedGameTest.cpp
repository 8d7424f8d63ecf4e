// The saved game: what "states.json" holds, and the game that comes back from it at the next start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TableScene.h"
#include "platform/system/Application.h"
#include "platform/files/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/system/Log.h"
#include "platform/scene/Scene.h"
#include "play/KlondikeController.h"
#include "progress/JSONStateManager.h"
#include "progress/BasicLog.h"
#include "progress/PlayerController.h"
#include "progress/PlayerRating.h"
#include "settings/GameSettings.h"
#include "table/Card.h"
#include "table/CardManager.h"
#include "ui/DialogController.h"
#include "ui/UILayout.h"

using namespace klondike;

namespace {
// Saves a game, starts the app again on the same data folder and compares what comes back with
// what was left. Launch stands for one start: it throws away the scene, resets what a new process
// would have fresh, builds the table and steps frames until the deal or the restored game is
// ready. Snapshot and HistoryTexts turn the table and its moves into JSON, so that two starts can
// be compared as values. Further tests damage the saved file, or block the place it is written to,
// and check that the game falls back to a whole new deal or gives a warning.
constexpr float Frame = 1.0f / 60.0f;

// Hearts are suit 1 and spades suit 3, and the values begin with the two at 0: the Eight of hearts
// is 1 * 13 + 6 = 19, the Nine of spades 3 * 13 + 7 = 46. The valid range is 0 to 51.
constexpr int Ix(int suit, int value) { return suit * 13 + value; }

// Opens and closes the same number of arrays, so the text is valid JSON at any depth: Nested(3)
// gives [[[]]].
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

// A deal whose first column (deal position 24, the Eight of hearts) fits on the second column's
// face-up card (position 26, the Nine of spades).
std::vector<int> KnownDeal() {
    const int eightOfHearts = Ix(1, 6), nineOfSpades = Ix(3, 7);
    std::vector<int> rest;
    for (int i = 0; i < 52; ++i)
        if (i != eightOfHearts && i != nineOfSpades) rest.push_back(i);
    // Positions 0 to 23 are the stock and the columns follow. With 19 and 46 left out, rest[24] is
    // card 25, so positions 24 to 26 hold 19, 25 and 46; the other 25 cards fill the deal up to
    // 52.
    std::vector<int> deal(rest.begin(), rest.begin() + 24);
    deal.push_back(eightOfHearts);
    deal.push_back(rest[24]);
    deal.push_back(nineOfSpades);
    deal.insert(deal.end(), rest.begin() + 25, rest.end());
    return deal;
}

// Everything of the table that the player sees or can undo, in a form tests can compare.
nlohmann::json Snapshot(KlondikeController& c) {
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& [name, slot] : c.Slots()) {
        nlohmann::json cards = nlohmann::json::array();
        for (const Card* card : slot->Cards()) {
            const auto p = card->Object().Position();
            // Positions are rounded to thousandths, so that tiny float differences between a card
            // that was moved there and one that was restored there do not count as a change.
            cards.push_back({card->Index, card->IsUp, std::lround(p.x * 1000), std::lround(p.y * 1000)});
        }
        slots.push_back({{"name", name}, {"cards", cards}});
    }
    std::vector<int> shown;
    for (const Card* card : c.Deck()->Shown()) shown.push_back(card->Index);
    return {{"slots", slots},
            {"cursor", c.Deck()->Cursor()},
            {"flips", c.Deck()->Flips()},
            {"shown", shown},
            {"score", c.Score()},
            {"seconds", c.GameTime().totalSeconds}};
}

nlohmann::json HistoryTexts(KlondikeController& c) {
    nlohmann::json texts = nlohmann::json::array();
    // These are the same texts that the saved file keeps in "history", so the result can be
    // compared with the file directly as well as with another start.
    for (auto& move : c.History()) texts.push_back(move->ToJSON());
    return texts;
}

// One data folder, and the game started in it as often as a test likes: each start is a fresh
// scene, as when the player opens the app again.
struct SavedGameTest : ::testing::Test {
    std::filesystem::path dataDir;
    // Declared before the table, so that the table, which is built on this scene, is destroyed
    // first; Launch and TearDown keep to the same order by hand.
    std::unique_ptr<engine::Scene> scene;
    SceneConfig config;
    TableScene table;

    SavedGameTest() { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
    void SetUp() override {
        // The fixture object is new for each test, so the counter has to be static to give each
        // one its own folder. The process id keeps test programs running side by side apart.
        static int counter = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  ("klondike-saved-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        engine::Files::SetPersistentDataPath(dataDir.string());
        SettingsData settings;
        settings.BgAnimEnabled = false;
        settings.FinalAnimEnabled = false;
        engine::Files::WriteAll((dataDir / "settings.json").string(), GameSettings::Serialise(settings));
        // A fresh install: an empty store in memory (kept over the starts, as on a device) and no
        // remote values.
        engine::KeyValueStore::SetInstance(nullptr);
        engine::RemoteConfig::SetInstance(nullptr);
        config.firstDeal = KnownDeal();
    }
    void TearDown() override {
        table = {};
        scene.reset();
        // With an error code, remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The data folder and the key-value store are left alone, since they are what a real restart
    // keeps. The static counters and the rating's assigned flag would otherwise survive from the
    // previous start, because the test process goes on running.
    void Launch() {
        table = {};
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        PlayerController::ResetRunCounters();
        PlayerRating::isAssigned = false;
        table = BuildTableScene(*scene, config);
        AddTableWindows(*scene, table);
        ASSERT_TRUE(RunUntil([this] { return C().IsGamePlayable && !C().IsInitInProgress(); }));
    }
    // The condition is checked before each step and once more after the last, so one that already
    // holds costs no frame. The default of 600 frames is ten seconds of game time.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            scene->Step(Frame);
        }
        return condition();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Step(Frame);
    }
    KlondikeController& C() { return *table.controller; }
    std::string StatesPath() const { return (dataDir / "states.json").string(); }
    // The ordered JSON type keeps the members in file order, which the test of the file's shape
    // relies on. The read result is used unchecked, so a save must have succeeded before this is
    // called.
    nlohmann::ordered_json StatesFile() const {
        return nlohmann::ordered_json::parse(*engine::Files::ReadAll(StatesPath()));
    }
    std::string LastMessage() const { return table.messages->Lines().back(); }

    // Two stock taps, the first column's card onto the second column, one more tap.
    void PlayFourMoves() {
        C().ProcessDeckClick();
        C().ProcessDeckClick();
        // The Eight of hearts goes onto the Nine of spades, a legal move in the known deal. The
        // history becomes stock, stock, card, stock; later tests count on the card move being at
        // index 2.
        C().MoveCardsBetweenSlots(C().Stacks()[0], C().Stacks()[0]->GetGroup(C().Stacks()[0]->Head()),
                                  C().Stacks()[1]);
        C().ProcessDeckClick();
        Frames(30);
        ASSERT_EQ(C().History().size(), 4u);
    }
    void UndoAll() {
        while (!C().History().empty()) {
            C().UndoLastMove();
            // Gives the cards two thirds of a second to come to rest before the next undo or
            // snapshot, since a snapshot includes positions.
            Frames(40);
        }
    }
};

TEST_F(SavedGameTest, AFreshInstallationHasNoSavedGameAndDealsOne) {
    Launch();
    EXPECT_FALSE(C().StateManagerRef().HasState());
    EXPECT_EQ(LastMessage(), "7.3: starting new game");
    // Dealing alone writes nothing; the file appears with the first save.
    EXPECT_FALSE(engine::Files::Exists(StatesPath()));
}

TEST_F(SavedGameTest, TheFileHasItsFixedShape) {
    Launch();
    C().SaveGameState();
    const auto file = StatesFile();
    const std::string text = *engine::Files::ReadAll(StatesPath());
    // Since the parsed file keeps its member order, dumping it again gives the same bytes unless
    // the writer put in spaces or line breaks.
    EXPECT_EQ(text, file.dump()) << "written compactly";

    std::vector<std::string> members;
    for (const auto& [key, value] : file.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"deckType", "scoreType", "shuffle", "isUp", "score", "timeInSeconds",
                                                 "statesArray", "history"}));
    // The value is a string that itself contains a JSON array, so it has to be parsed a second
    // time; "isUp" and the entries of "statesArray" are stored in the same way.
    ASSERT_TRUE(file["shuffle"].is_string());
    EXPECT_EQ(nlohmann::json::parse(file["shuffle"].get<std::string>()), nlohmann::json(KnownDeal()));
    ASSERT_TRUE(file["isUp"].is_string());
    EXPECT_EQ(nlohmann::json::parse(file["isUp"].get<std::string>()).size(), 52u);

    std::vector<std::string> names;
    for (const auto& entry : file["statesArray"]) {
        ASSERT_TRUE(entry.is_string());
        names.push_back(nlohmann::json::parse(entry.get<std::string>())["SlotName"]);
    }
    // This order fixes the indexes used further down: 0 to 6 are the columns, 7 to 10 the
    // foundations and 11 the stock.
    EXPECT_EQ(names, (std::vector<std::string>{"Stack_0", "Stack_1", "Stack_2", "Stack_3", "Stack_4", "Stack_5",
                                               "Stack_6", "FreeSlot_0", "FreeSlot_1", "FreeSlot_2", "FreeSlot_3",
                                               "KlondikeDeck"}));
    // An empty foundation, and the stock's own fields in their order.
    EXPECT_EQ(file["statesArray"][7].get<std::string>(),
              R"({"Fields":{"index":0},"CardIndexes":null,"SlotName":"FreeSlot_0"})");
    const auto stock = nlohmann::ordered_json::parse(file["statesArray"][11].get<std::string>());
    std::vector<std::string> fields;
    for (const auto& [key, value] : stock["Fields"].items()) fields.push_back(key);
    EXPECT_EQ(fields, (std::vector<std::string>{"cursor", "shownStep", "flips", "shownMaxCount", "flushedCards",
                                                "shownIndexes"}));
    EXPECT_EQ(file["history"], nlohmann::ordered_json::array());

    // Whole seconds: a fraction is dropped, not rounded.
    C().StateManagerRef().SetTimeSpan(134.9);
    EXPECT_EQ(C().StateManagerRef().Time, 134);
}

TEST_F(SavedGameTest, TwoSavesWithoutAMoveDifferOnlyInTheTime) {
    Launch();
    PlayFourMoves();
    C().SaveGameState();
    auto first = StatesFile();
    // Moving the clock by seven seconds makes sure the two times differ, however quickly the saves
    // follow one another.
    C().SetGameTime(TimeSpan::FromSeconds(C().GameTime().totalSeconds + 7));
    C().SaveGameState();
    auto second = StatesFile();
    EXPECT_NE(first["timeInSeconds"], second["timeInSeconds"]);
    first.erase("timeInSeconds");
    second.erase("timeInSeconds");
    EXPECT_EQ(first, second);
}

TEST_F(SavedGameTest, TheRestoredGameIsTheGameThatWasLeftAndUndoesBackToTheDeal) {
    Launch();
    // Taken before any move: the end of the test undoes everything and must arrive here again.
    const auto dealt = Snapshot(C());
    PlayFourMoves();
    C().SetGameTime(TimeSpan::FromSeconds(75));
    const auto left = Snapshot(C());
    const auto moves = HistoryTexts(C());
    scene->SetApplicationPaused(true);  // the app goes to the background: the game is saved
    ASSERT_TRUE(engine::Files::Exists(StatesPath()));

    Launch();
    // The message tells the restored game from a new deal. The snapshot does so too, because a new
    // start would deal the known cards again without the four moves.
    EXPECT_EQ(LastMessage(), "7.2: load saved game");
    EXPECT_EQ(Snapshot(C()), left);
    EXPECT_EQ(HistoryTexts(C()), moves);
    EXPECT_TRUE(C().IsGamePlayable);
    EXPECT_TRUE(C().Deck()->isReady);

    // The history of this second start came from the file, so undoing it proves that the restored
    // moves really work on the restored table and not just that their texts match.
    UndoAll();
    auto back = Snapshot(C());
    auto expected = dealt;
    // Undo gives back each move's points; the clock goes on.
    back.erase("seconds");
    expected.erase("seconds");
    EXPECT_EQ(back, expected);
}

TEST_F(SavedGameTest, TheQuitQuestionKeepsItsPromiseToSave) {
    Launch();
    PlayFourMoves();
    const auto moves = HistoryTexts(C());
    table.layout->OnCloseClicked();
    ASSERT_TRUE(table.layout->dialog->Ready());
    table.layout->dialog->Finish(false);
    // Checked between the two answers, because the second one writes the file.
    EXPECT_FALSE(engine::Files::Exists(StatesPath())) << "staying in the game saves nothing";
    table.layout->OnCloseClicked();
    table.layout->dialog->Finish(true);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The request is global to the process and would still be set for the tests that follow.
    engine::Application::ResetQuitRequest();
    ASSERT_TRUE(engine::Files::Exists(StatesPath()));
    EXPECT_EQ(StatesFile()["history"], nlohmann::ordered_json(moves));
}

TEST_F(SavedGameTest, UnknownMoveKindsAreLeftOut) {
    Launch();
    PlayFourMoves();
    C().SaveGameState();
    auto file = StatesFile();
    // The unknown move goes between real ones, at index 1, and exactly four moves must come back.
    // It is skipped by itself, unlike the damaged moves of known kinds below, which make the whole
    // saved game be refused.
    file["history"].insert(file["history"].begin() + 1, R"({"moveType":"joker","cursor":0})");
    engine::Files::WriteAll(StatesPath(), file.dump());

    Launch();
    EXPECT_EQ(LastMessage(), "7.2: load saved game");
    EXPECT_EQ(C().History().size(), 4u);
}

TEST_F(SavedGameTest, AWinDeletesTheSavedGame) {
    Launch();
    PlayFourMoves();
    C().SaveGameState();
    ASSERT_TRUE(engine::Files::Exists(StatesPath()));
    C().OnWin();
    EXPECT_FALSE(engine::Files::Exists(StatesPath()));
    // Deleting the file does not empty the state in memory; only the next start begins without the
    // game.
    EXPECT_EQ(C().StateManagerRef().History.size(), 4u) << "the won game's moves are kept for the record";

    Launch();
    EXPECT_EQ(LastMessage(), "7.3: starting new game");
}

TEST_F(SavedGameTest, ASavedGameThatDoesNotMakeAWholeTableDealsANewOne) {
    Launch();
    PlayFourMoves();
    C().SaveGameState();
    const auto good = StatesFile();
    const std::string goodText = good.dump();

    // Each case spoils one part of a good file.
    auto slotState = [&](int slot, const std::function<void(nlohmann::ordered_json&)>& change) {
        // Working on a copy leaves the good file as it was, so a case has just its own damage. The
        // state is a string inside the file and must be parsed, changed and dumped back into its
        // place.
        auto file = good;
        auto state = nlohmann::ordered_json::parse(file["statesArray"][slot].get<std::string>());
        change(state);
        file["statesArray"][slot] = state.dump();
        return file.dump();
    };
    // The same on the slot state's text, for what no JSON value could hold without trouble.
    auto slotText = [&](int slot, const std::function<void(std::string&)>& change) {
        auto file = good;
        auto text = file["statesArray"][slot].get<std::string>();
        change(text);
        file["statesArray"][slot] = text;
        return file.dump();
    };
    auto member = [&](const char* key, const nlohmann::ordered_json& value) {
        auto file = good;
        // A discarded value is the sign for removing the member altogether; any other value, null
        // included, would replace it.
        if (value.is_discarded()) file.erase(key);
        else file[key] = value;
        return file.dump();
    };
    const nlohmann::ordered_json gone(nlohmann::ordered_json::value_t::discarded);
    auto cardsOf = [&](int slot) {
        return nlohmann::json::parse(good["statesArray"][slot].get<std::string>())["CardIndexes"].get<std::vector<int>>();
    };
    // Builds a complete and well-formed card move, so that a case is refused for what the move
    // says about the table and not for its shape.
    auto cardMove = [](int card, const char* from, const char* to) {
        return nlohmann::json{{"moveType", "card"}, {"mainCard", card}, {"elements", nlohmann::json::array()},
                              {"fromSlot", from}, {"toSlot", to}, {"score", 0}, {"showNewCard", false}}
            .dump();
    };
    // Moves that cannot be undone on this table: each, undone, would put a card in two places or
    // lead back to no deal.
    auto history = [&](const std::function<void(nlohmann::ordered_json&)>& change) {
        auto file = good;
        change(file["history"]);
        return file.dump();
    };
    // Three cards whose places are known: one in the stock, the top of the seventh column and the
    // top of the third. The third column's card was dealt there and never moved, so a move that
    // claims it came from Stack_3, or that it went from Stack_2 to Stack_2, cannot be true.
    const int stockCard = cardsOf(11).front(), lastColumnTop = cardsOf(6).back(), thirdColumnTop = cardsOf(2).back();
    // A game type and score rule of its own, and a card missing.
    auto otherRules = good;
    // The rules differ from those in the settings while the missing card makes the table
    // incomplete. The file must be refused without its rules reaching the settings or the new
    // deal, which the last checks of the loop look at.
    otherRules["deckType"] = 2;
    otherRules["scoreType"] = 1;
    {
        auto state = nlohmann::ordered_json::parse(otherRules["statesArray"][6].get<std::string>());
        state["CardIndexes"].erase(state["CardIndexes"].end() - 1);
        otherRules["statesArray"][6] = state.dump();
    }
    const std::vector<std::string> spoiled = {
        "",
        "not json",
        goodText.substr(0, goodText.size() / 2),
        "[]",
        slotState(3, [](auto& s) { s["CardIndexes"].push_back(52); }),
        slotState(3, [](auto& s) { s["CardIndexes"][0] = -1; }),
        slotState(3, [](auto& s) { s["CardIndexes"][0] = "seven"; }),
        slotState(4, [&](auto& s) { s["CardIndexes"][0] = nlohmann::json::parse(good["statesArray"][5].get<std::string>())["CardIndexes"][0]; }),
        slotState(4, [](auto& s) { s["CardIndexes"] = nullptr; }),
        slotState(11, [](auto& s) { s["Fields"]["cursor"] = 99; }),
        slotState(11, [](auto& s) { s["Fields"]["shownMaxCount"] = 0; }),
        slotState(11, [](auto& s) { s["Fields"]["shownIndexes"] = std::to_string(Ix(1, 6)); }),
        slotState(11, [](auto& s) { s["SlotName"] = "Somewhere"; }),
        member("statesArray", gone),
        member("history", gone),
        member("shuffle", gone),
        member("shuffle", "[1,2,3]"),
        member("isUp", "[2]"),
        member("deckType", 7),
        member("timeInSeconds", -5),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"card","mainCard":60,"elements":[],"fromSlot":"Stack_0","toSlot":"Stack_1","score":0,"showNewCard":false})"})),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":"x","shown":[]})"})),
        // Numbers no int holds, found by fuzzing: their conversion was undefined.
        member("history", nlohmann::ordered_json::array({R"({"moveType":"card","mainCard":3,"elements":[],"fromSlot":"Stack_0","toSlot":"Stack_1","score":1.2e119,"showNewCard":false})"})),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"card","mainCard":3,"elements":[4.5],"fromSlot":"Stack_0","toSlot":"Stack_1","score":0,"showNewCard":false})"})),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":4294967296,"shown":[]})"})),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":0,"shown":[1e300]})"})),
        history([&](auto& h) { h.push_back(cardMove(stockCard, "Stack_0", "Stack_1")); }),
        history([&](auto& h) { h.push_back(cardMove(thirdColumnTop, "Stack_3", "Stack_2")); }),
        history([&](auto& h) { h.push_back(cardMove(thirdColumnTop, "Stack_2", "Stack_2")); }),
        history([&](auto& h) { h.push_back(cardMove(thirdColumnTop, "Stack_2", "Nowhere")); }),
        history([](auto& h) { h.erase(h.begin() + 2); }),
        history([&](auto& h) { h.push_back(nlohmann::json{{"moveType", "deck"}, {"cursor", 0}, {"shown", {lastColumnTop}}}.dump()); }),
        history([](auto& h) { h.push_back(R"({"moveType":"deck","cursor":30,"shown":[]})"); }),
        // The deal as saved, with the two cards of the second column swapped: not the deal the
        // table was dealt from.
        [&] {
            auto file = good;
            auto deal = nlohmann::json::parse(file["shuffle"].get<std::string>());
            // The list still holds 52 different cards, so looking at it alone finds nothing wrong;
            // it has to be compared with the deal that undoing the history leads back to.
            std::swap(deal[25], deal[26]);
            file["shuffle"] = deal.dump();
            return file.dump();
        }(),
        otherRules.dump(),
        // Stock moves no stock could have made: the undo set the cursor outside the stock's
        // list, and the next tap read beyond it.
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":-50,"shown":[]})"})),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":0,"shown":[1,2,3,4]})"})),
        // Nested a hundred thousand levels: read without trouble, then the copy of the value
        // overflowed the stack at every start.
        slotText(11, [](std::string& s) { s.replace(s.find("\"Fields\":{") + 10, 0, "\"deep\":" + Nested(100000) + ","); }),
        member("history", nlohmann::ordered_json::array({R"({"moveType":"deck","cursor":0,"shown":)" + Nested(100000) + "}"})),
        R"({"deep":)" + Nested(100000) + "," + goodText.substr(1),
    };
    for (const std::string& text : spoiled) {
        engine::Files::WriteAll(StatesPath(), text);
        Launch();
        EXPECT_EQ(LastMessage(), "7.3: starting new game") << text;
        // Counting over all slots shows that nothing of the refused state was left behind: a card
        // placed twice or lost would change the 52.
        int cards = 0;
        for (const auto& [name, slot] : C().Slots()) cards += slot->Size();
        EXPECT_EQ(cards, 52) << text;
        EXPECT_EQ(C().Deck()->Size(), 24) << text;
        EXPECT_TRUE(C().History().empty()) << text;
        // The new deal follows the settings, which keep what their file says.
        EXPECT_EQ(table.settings->Data.DeckType, GameType::OneOnOne) << text;
        EXPECT_EQ(table.settings->Data.ScoreType, ScoreType::Standard) << text;
        EXPECT_EQ(C().Deck()->DeckType(), GameType::OneOnOne) << text;
    }
}

// A full disk or a place the file cannot go: the save failed without a word.
TEST_F(SavedGameTest, ASaveThatFailsSaysSoOnceUntilASaveWorksAgain) {
    Launch();
    PlayFourMoves();
    std::vector<std::string> warnings;
    // The fixture lets only errors through, which would drop the warnings this test collects.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
    // A folder takes the place of the file, so the save has nowhere to go. The folder inside it
    // keeps the place from being an empty one that could simply be removed.
    std::filesystem::create_directories(std::filesystem::path(StatesPath()) / "in the way");
    C().SaveGameState();
    C().SaveGameState();
    // Copied at this point to separate the warnings of the two failed saves from those that come
    // later.
    const auto failing = warnings;
    std::filesystem::remove_all(StatesPath());
    C().SaveGameState();
    const bool savedAgain = std::filesystem::is_regular_file(StatesPath());
    std::filesystem::remove(StatesPath());
    std::filesystem::create_directories(std::filesystem::path(StatesPath()) / "in the way");
    C().SaveGameState();
    // The sink refers to a local vector, so it is put back before the first ASSERT, which could
    // leave the test and let a later log line write to a vector that is gone.
    engine::Log::SetSink(previous);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    std::filesystem::remove_all(StatesPath());

    ASSERT_EQ(failing.size(), 1u);
    EXPECT_NE(failing[0].find("not saved to " + StatesPath()), std::string::npos) << failing[0];
    EXPECT_TRUE(savedAgain);
    EXPECT_EQ(warnings.size(), 2u) << "a new failure after a good save is said again";
}

TEST_F(SavedGameTest, ASlotRefusesAStateNamingACardThatDoesNotExist) {
    Launch();
    // The last column is used because it holds cards; an empty slot's state has null in place of
    // the list, and there would be nothing to append to.
    const SlotState column = C().Stacks()[6]->GetState();
    // The card indexes run from 0 to 51, so 52 and -1 are the nearest values outside and 1000 is
    // one far beyond.
    for (int bad : {52, -1, 1000}) {
        SlotState state = column;
        state.CardIndexes->push_back(bad);
        EXPECT_FALSE(C().Stacks()[6]->SetState(state)) << bad;
        EXPECT_FALSE(C().Foundation()[0]->SetState(state)) << bad;
        EXPECT_FALSE(C().Deck()->SetState(state)) << bad;
    }
}

}  // namespace
