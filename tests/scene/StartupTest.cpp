// Start-up: the order of its steps, the dealt table, the deal's timing.
#include <string>
#include <vector>

#include "types/MessageHandler.h"
#include "lang/LocalizationManager.h"
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
// Runs the game's start-up and checks what it leaves behind: the messages in order, the cards in
// stock and columns, the length of an animated deal, and what a restart does to the deal, the
// score and the player's counters. Tests that can begin with a finished deal call StartGame; those
// that watch the deal itself call Build and step the frames themselves. The counters are static,
// so a restart test mostly reads them before the click and compares afterwards. The list holds the
// eight messages that come before the one announcing the new game.
const std::vector<std::string> CommonStart = {"1: load app settings",         "3: load sounds",
                                              "4: load language",             "5: initialize state manager",
                                              "5.1: read saved state",        "6: initialize theme manager",
                                              "7: initialize game objects",   "8: initialize winnable shuffle base"};

// Works on its own copy of the list, so the shared constant stays as it is.
std::vector<std::string> With(std::vector<std::string> v, const std::string& last) {
    v.push_back(last);
    return v;
}
}  // namespace

struct StartupTest : TableFixture {};

TEST_F(StartupTest, FirstStartSendsItsMessagesInOrder) {
    StartGame();
    EXPECT_EQ(table.messages->Lines(), With(CommonStart, "7.3: starting new game"));
}

TEST_F(StartupTest, TestStateCopiesBeforeTheStateManagerStarts) {
    // Has to be set before StartGame, which passes the config on when it builds the scene.
    config.testState = true;
    StartGame();
    auto expected = CommonStart;
    // Position 3 lies between "4: load language" and "5: initialize state manager".
    expected.insert(expected.begin() + 3, "4.1: copy test state");
    EXPECT_EQ(table.messages->Lines(), With(expected, "7.3: starting new game"));
}

TEST_F(StartupTest, DealFillsStockAndColumnsInDealOrder) {
    StartGame();
    auto& c = Controller();
    // A reference to the manager's list of card pointers; the checks below compare identity, not
    // just suit and value.
    const auto& deal = table.cards->ShuffledCards;
    ASSERT_EQ(deal.size(), 52u);

    ASSERT_EQ(c.Deck()->Size(), 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(c.Deck()->Cards()[i], deal[i]);
        EXPECT_FALSE(deal[i]->IsUp);
    }
    // The columns take the 28 cards after the stock, one whole column after another and not row by
    // row. Column 1 gets card 24, column 2 cards 25 and 26, column 3 cards 27 to 29, and column 7
    // ends with card 51.
    int position = 24;
    for (int n = 1; n <= 7; ++n) {
        const auto& column = c.Stacks()[n - 1]->Cards();
        ASSERT_EQ(static_cast<int>(column.size()), n);
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(column[j], deal[position++]) << "column " << n << " card " << j;
            EXPECT_EQ(column[j]->IsUp, j == n - 1) << "column " << n << " card " << j;
            // Only the top card of a column is active; the covered ones are switched off as well
            // as face down.
            EXPECT_EQ(column[j]->Active(), j == n - 1);
        }
    }
    EXPECT_EQ(c.Stacks()[0]->Cards()[0], deal[24]);
    EXPECT_EQ(c.Stacks()[6]->Head(), deal[51]);
    // Seven columns, four foundations and the stock.
    EXPECT_EQ(c.Slots().size(), 12u);
    for (const char* name : {"Stack_0", "Stack_6", "FreeSlot_0", "FreeSlot_3", "KlondikeDeck"})
        EXPECT_TRUE(c.Slots().count(name)) << name;
}

TEST_F(StartupTest, WithoutAnimationsTheDealEndsInTheFrameItStarts) {
    int dealt = 0;
    Build([](SettingsData& d) { d.BgAnimEnabled = false; });
    // The controller exists only after Build, and the deal begins only once frames run, so this is
    // the place to subscribe.
    table.controller->OnCardsDealt.Subscribe([&] { ++dealt; });
    // The deal starts and ends in the frame of the message that announces it.
    ASSERT_TRUE(RunUntil([this] { return table.messages->Lines().size() == 9; }));
    EXPECT_EQ(table.messages->Lines().back(), "7.3: starting new game");
    EXPECT_EQ(dealt, 1);
    EXPECT_FALSE(Controller().IsDealingInProgress);
    EXPECT_EQ(Controller().Stacks()[6]->Size(), 7);
}

TEST_F(StartupTest, AnimatedDealStaggersColumnCardsAndEndsOneMoveAfterTheLast) {
    Build([](SettingsData& d) { d.BgAnimEnabled = true; });
    // A wait ends on a frame boundary. Frames of 1 ms keep that rounding small beside waits of 10
    // ms; at 60 frames a second it would hide the stagger.
    const float dt = 0.001f;
    ASSERT_TRUE(RunUntil([this] { return Controller().IsDealingInProgress; }, 100, dt));
    auto columnCards = [this] {
        int n = 0;
        for (auto* s : Controller().Stacks()) n += s->Size();
        return n;
    };
    const double start = scene.Time().time;
    // All 28 column cards are in their slots at this point, though the last one may still be
    // moving.
    ASSERT_TRUE(RunUntil([&] { return columnCards() == 28; }, 2000, dt));
    const double lastCard = scene.Time().time;
    ASSERT_TRUE(RunUntil([this] { return !Controller().IsDealingInProgress; }, 2000, dt));
    const double end = scene.Time().time;
    // 27 waits of 0.01 s between the first and the last column card, each ending on a later frame.
    EXPECT_NEAR(lastCard - start, 27 * 0.011, 27 * 0.0015);
    // After the last card come its own wait of 0.01 s and one full card move, so the deal does not
    // count as over while a card is on its way. The tolerance is three frames.
    EXPECT_NEAR(end - lastCard, 0.01 + CardAnimationSettings::CardMoveDuration(), 0.003);
    EXPECT_TRUE(Controller().IsGamePlayable);
}

struct RestartTest : TableFixture {};

TEST_F(RestartTest, BeforeAnyActionRestartDealsAtOnceWithoutAQuestion) {
    StartGame();
    const int games = PlayerController::TotalGames();
    // A copy, since the restart changes the manager's own list. Passing true asks for a new deal,
    // false for the same one again.
    const auto before = table.cards->ShuffledCards;
    Controller().OnRestartClicked(true);
    EXPECT_FALSE(table.layout->labeledDialog->IsOpen());
    EXPECT_EQ(PlayerController::TotalGames(), games + 1);
    // An absolute count can be expected because Build gives each test an empty store and resets
    // the run counters.
    EXPECT_EQ(PlayerController::TotalResets(), 2);
    EXPECT_NE(table.cards->ShuffledCards, before);
}

TEST_F(RestartTest, SameDealRestartKeepsTheDeal) {
    StartGame();
    const auto before = table.cards->ShuffledCards;
    Controller().OnRestartClicked(false);
    Frames(2);
    EXPECT_EQ(table.cards->ShuffledCards, before);
    EXPECT_EQ(PlayerController::IsReplay, 1);
}

TEST_F(RestartTest, AnsweringNoStillCountsALossAndTheGameGoesOn) {
    StartGame();
    // A score makes the game count as begun, which is what brings up the question; an untouched
    // table is dealt again at once.
    Controller().SetScore(15);
    const int games = PlayerController::TotalGames();
    const int losses = PlayerController::TotalLoses();
    const auto column = Controller().Stacks()[3]->Cards();
    Controller().OnRestartClicked(true);
    auto& dialog = *table.layout->labeledDialog;
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog._labelText->text, LocalizationManager::GetText("restartQuestionLabel"));
    EXPECT_EQ(dialog._messageText->text, LocalizationManager::GetText("restartQuestionMessage"));
    EXPECT_NE(dialog._labelText->text, "restartQuestionLabel");  // found in the language file
    dialog.Cancel();
    EXPECT_EQ(PlayerController::TotalLoses(), losses + 1);
    EXPECT_EQ(PlayerController::GameEndCountPerSession, 1);
    // The loss is counted although the player stays, but no new game is added to the total.
    EXPECT_EQ(PlayerController::TotalGames(), games);
    EXPECT_EQ(Controller().Score(), 15);
    EXPECT_EQ(Controller().Stacks()[3]->Cards(), column);
}

TEST_F(RestartTest, AnsweringYesCountsALossAndDealsANewGame) {
    StartGame();
    Controller().SetScore(15);
    const int games = PlayerController::TotalGames();
    Controller().OnRestartClicked(true);
    table.layout->labeledDialog->Confirm();
    EXPECT_EQ(PlayerController::GameEndCountPerSession, 1);
    EXPECT_EQ(PlayerController::TotalGames(), games + 1);
    // No frame is run after Confirm, so the score and both labels are already reset when it
    // returns.
    EXPECT_EQ(Controller().Score(), 0);
    EXPECT_EQ(table.layout->ScoreText(), "0");
    EXPECT_EQ(table.layout->TimeText(), "00:00");
}

TEST_F(RestartTest, ChangingARuleSettingAbandonsTheGameWithoutAQuestion) {
    StartGame();
    Controller().SetScore(15);
    const int games = PlayerController::TotalGames();
    table.settings->Data.DeckType = GameType::ThreeOnThree;
    // Writing the field informs nobody; the event is what makes the controller drop the game and
    // deal again under the new rule.
    table.settings->DeckTypeChanged.Raise();
    EXPECT_FALSE(table.layout->labeledDialog->IsOpen());
    EXPECT_EQ(PlayerController::TotalGames(), games + 1);
    EXPECT_EQ(Controller().Deck()->DeckType(), GameType::ThreeOnThree);
    // The stock must take over the new mode too, not just the settings.
    EXPECT_EQ(Controller().Deck()->ShownStep(), 3);
}
