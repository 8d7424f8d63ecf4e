// The developer log and the developer panel: the log line and its switch, opening and closing
// the panel, and the debug deal by Id with the faults of its input.
#include <regex>

#include "platform/system/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/DebugController.h"
#include "progress/PlayerRating.h"
#include "scene/TableFixture.h"

using namespace klondike;
using namespace klondike::testing;

namespace {

// Starts a game and then collects every line the log lets through, so a test can check both what
// was written and how many lines there were.
struct DebugPanelTest : TableFixture {
    std::vector<std::string> logged;
    void SetUp() override {
        StartGame();
        // The sink is set after the game has started, so the lines of the start itself are not
        // collected and a test begins with an empty list.
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { logged.push_back(line); });
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and the log is shared by all tests, so both the
        // sink and the level are put back before the fixture goes away.
        engine::Log::SetSink({});
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    }
    DebugController& Panel() { return *table.layout->debugPanel; }
    std::vector<int> Deal() {
        std::vector<int> out;
        for (Card* c : table.cards->ShuffledCards) out.push_back(c->Index);
        return out;
    }
    // Counts the face-up cards in the stock. A fresh deal has none and one click on the deck makes
    // it one, which tells a game in progress from the same cards dealt again.
    int TurnedInStock() {
        int n = 0;
        for (Card* c : Controller().Deck()->Cards()) n += c->IsUp ? 1 : 0;
        return n;
    }
};

TEST_F(DebugPanelTest, TheLogWritesATimedLineOnlyWhileItWorks) {
    table.messages->AddMsg("5: initialize state manager");
    ASSERT_EQ(logged.size(), 1u);
    // The pattern is anchored at both ends: a date and time to the second, the word solitaire, the
    // message and one space after it.
    EXPECT_TRUE(std::regex_search(logged[0], std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d solitaire: 5: initialize state manager $)")))
        << logged[0];
    table.messages->isWorking = false;
    const std::size_t kept = table.messages->Lines().size();
    table.messages->AddMsg("State saved here");
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(table.messages->Lines().size(), kept);
}

TEST_F(DebugPanelTest, OpensOnceClosesOnceAndShowsTheRunningGame) {
    // The game's settings and the player stage are changed before the panel opens, since its texts
    // are checked straight after Show with no frame in between.
    table.settings->Data.ScoreType = ScoreType::Windows;
    table.settings->Data.DeckType = GameType::ThreeOnThree;
    PlayerRating::SetPlayerStage(3);
    Panel().Show();
    // The second Show must not count as a second pause: one Hide below has to be enough to resume.
    Panel().Show();
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Controller().IsGamePaused);
    EXPECT_FALSE(Controller().isObjectsVisible);
    EXPECT_EQ(Panel().shuffleType->text, "ThreeOnThree");
    EXPECT_EQ(Panel().scoreType->text, "Windows");
    EXPECT_EQ(Panel().currentPlayerStage->text, "3");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the version itself open.
    EXPECT_EQ(Panel().txtAppVersion->text->rfind("version: ", 0), 0u);
    EXPECT_EQ(Panel().irDataText->text, "Default:500, Max:1000, Min:1, Win:13, Lose:5, Hint:1, Undo:1");
    EXPECT_EQ(Panel().mSTDataText->text, "1: 1.3, 2:1.5, 3:1.7, 4:1.9, 5:2.1");
    EXPECT_EQ(Panel().kWLRangeValue->text, "0.6");
    EXPECT_EQ(Panel().dbData->text, "ID:" + std::to_string(PlayerController::DatabaseId()));
    // The deal, one line a card, as the player record keeps it.
    const std::string& deal = Panel().shuffleDataContent->text;
    EXPECT_EQ(deal, PlayerController::CurrentShuffleData());
    // Every card's line ends in a line break, the last one too, so 52 cards give 52 breaks.
    EXPECT_EQ(std::count(deal.begin(), deal.end(), '\n'), 52);
    EXPECT_EQ(deal.rfind("Deck: card #0, name: ", 0), 0u) << deal;
    Panel().Hide();
    EXPECT_FALSE(Controller().IsGamePaused);
    // A closed panel does not resume a game something else paused.
    Controller().PauseGame();
    Panel().Hide();
    EXPECT_TRUE(Controller().IsGamePaused);
}

TEST_F(DebugPanelTest, AnUnknownIdLogsItAndTheSameDealIsDealtAgain) {
    const std::vector<int> before = Deal();
    Controller().ProcessDeckClick();
    Frames(5);
    // This turned card is the mark of the old game; the new deal must have cleared it.
    ASSERT_EQ(TurnedInStock(), 1);
    Panel().Show();
    for (const char* key : {"4", "0", "4", "0", "4"}) Panel().shuffleNumber->OnKey(key);
    Panel().SetShuffle();
    EXPECT_FALSE(Panel().IsShown());
    // The Id in the line is the five keys read together, 40404.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Shuffle with Id:40404 not found in database"), logged.end());
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsDealingInProgress; }));
    EXPECT_EQ(Deal(), before);
    EXPECT_EQ(TurnedInStock(), 0);
    // Seven columns of one to seven cards take 28 of the 52, which leaves 24 in the stock.
    EXPECT_EQ(Controller().Deck()->Cards().size(), 24u);
}

TEST_F(DebugPanelTest, TextThatIsNotANumberStartsNothing) {
    Controller().ProcessDeckClick();
    Frames(5);
    for (const std::string text : {"", "12a", "-", " 7", "3.5"}) {
        Panel().Show();
        // Setting the text directly goes around the key filter tested below, so the panel's own
        // reading of the number is what is tried. A number followed by a letter, a leading space
        // and a fraction must all fail as a whole.
        Panel().shuffleNumber->SetText(text);
        Panel().SetShuffle();
        Frames(5);
        EXPECT_FALSE(Panel().IsShown()) << text;
        // The card turned before the loop is still turned, so no round has dealt anew.
        EXPECT_EQ(TurnedInStock(), 1) << text;
    }
    // The field takes only digits.
    Panel().shuffleNumber->SetText("");
    // Traced: 7 gives "7", A and Space add nothing, Keypad 3 gives "73", Backspace takes the 3
    // away, and 5 gives "75".
    for (const char* key : {"7", "A", "Space", "Keypad 3", "Backspace", "5"}) Panel().shuffleNumber->OnKey(key);
    EXPECT_EQ(Panel().shuffleNumber->GetText(), "75");
}

}  // namespace
