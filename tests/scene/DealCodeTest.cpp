// Deal codes: what a code decodes to, the code of the deal on the table, and "Play a deal by
// code" on the settings screen, which deals the deal a code names and refuses any other code
// with a message, changing nothing.
#include <algorithm>
#include <numeric>

#include "platform/files/Files.h"
#include "platform/input/Touches.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scene/TableFixture.h"
#include "solver/DealFile.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
// Counting up from the back puts 51 in the first slot and 0 in the last, so the deck holds each
// index once in an order that a plain 0 to 51 deck would not match by accident.
std::vector<int> Reversed() {
    std::vector<int> deck(52);
    std::iota(deck.rbegin(), deck.rend(), 0);
    return deck;
}

TEST(DealCodes, DecodeToABaseIdOrAWholeDeckAndNothingElse) {
    const std::vector<int> deck = Reversed();
    const std::string encoded = CardManager::ShuffleToEncodedString(deck);
    // Fifty-two cards make seventeen blocks of three and one block with a single card; at four
    // characters a block that is 18 * 4 = 72. The edits below rely on these positions.
    ASSERT_EQ(encoded.size(), 72u);
    std::vector<int> twice = deck;
    // Slot 5 held 46 and slot 6 holds 45, so 45 now appears twice and 46 is missing while the deck
    // still has 52 entries.
    twice[5] = twice[6];
    std::string badLetter = encoded;
    badLetter[10] = '!';
    std::string unpadded = encoded;
    // Characters 70 and 71 fill up the last block. Replacing two with two keeps the length at 72,
    // so the length alone cannot be what refuses this code.
    unpadded.replace(70, 2, "AA");
    // The last block holds one card; other bits set there decode to the same card but are no
    // code this game writes.
    std::string extraBits = encoded;
    extraBits[69] = extraBits[69] == 'A' ? 'B' : 'A';
    // One row of the table. At most one of baseId and cards is set; with both empty the code must
    // be refused.
    struct Case {
        const char* what;
        std::string code;
        std::optional<int> baseId;
        std::optional<std::vector<int>> cards;
    };
    const Case cases[] = {
        {"an Id", "911", 911, std::nullopt},
        {"an Id between spaces", "  42 ", 42, std::nullopt},
        {"a whole deck", encoded, std::nullopt, deck},
        {"the same between spaces", " " + encoded + " ", std::nullopt, deck},
        {"nothing", "", std::nullopt, std::nullopt},
        {"a number too long for an Id", "1234567890", std::nullopt, std::nullopt},
        {"a deck one character short", encoded.substr(1), std::nullopt, std::nullopt},
        {"a card twice", CardManager::ShuffleToEncodedString(twice), std::nullopt, std::nullopt},
        {"a character outside the alphabet", badLetter, std::nullopt, std::nullopt},
        {"no padding", unpadded, std::nullopt, std::nullopt},
        {"bits the encoding never sets", extraBits, std::nullopt, std::nullopt},
        {"card indexes", "0,1,2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = CardManager::ParseDealCode(c.code);
        ASSERT_EQ(parsed.has_value(), c.baseId || c.cards);
        // A refused code has no result to read, and dereferencing the empty optional would be
        // undefined.
        if (!parsed) continue;
        EXPECT_EQ(parsed->baseId, c.baseId);
        // Cards are compared for the rows that name a whole deck; for an Id the result is checked
        // by the number alone.
        if (c.cards) {
            EXPECT_EQ(parsed->cards, *c.cards);
        }
    }
}

struct DealCodeTest : TableFixture {
    void SetUp() override { StartGame(); }
    // Reads the card indexes in dealing order, which is the form the encoder takes, so the result
    // compares directly with a deck built by a test.
    std::vector<int> Dealt() {
        std::vector<int> out;
        for (Card* c : table.cards->ShuffledCards) out.push_back(c->Index);
        return out;
    }
    engine::InputField& Entry() { return *scene.Find("DealCode")->GetComponentInChildren<engine::InputField>(); }
    // Types the code into the settings screen's entry the way the keyboard does, and plays it.
    void PlayCode(const std::string& code) {
        table.settings->Show();
        Frames(30);
        // Typed text goes to the focused field, so the focus has to be set before the key and the
        // text are raised.
        engine::Selectable::SetFocused(&Entry());
        engine::Input::onKey.Raise("W");  // a key name types nothing into it, and asks nothing
        engine::Input::onText.Raise(code);
        Frames(1);
        // Raises the click on the button itself, so no touch has to land on it.
        scene.Find("DealCode")->FindChild("Play")->GetComponent<engine::Button>()->onClick.Raise();
        Frames(5);
    }
};
}  // namespace

TEST_F(DealCodeTest, AnEncodedShuffleTypedIntoTheSettingsScreenIsDealtAndNamesItself) {
    const std::vector<int> deck = Reversed();
    const std::string code = CardManager::ShuffleToEncodedString(deck);
    PlayCode(code);
    EXPECT_EQ(Entry().GetText(), code) << "the entry keeps the letters' case";
    // The deal runs over many frames. The table is compared once it has finished, and a deal that
    // never finishes stops the test here.
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    EXPECT_FALSE(table.settings->IsShown());
    EXPECT_EQ(Dealt(), deck);
    EXPECT_EQ(table.cards->CurrentDealCode(), code);
    EXPECT_FALSE(QuestionOpen());
}

TEST_F(DealCodeTest, AnIdOfTheBaseDealsThatDealAndNamesItByItsId) {
    // The Id and its cards are read from the deal file, so the test holds no copy of a deal that
    // could drift from the data.
    const solver::DealEntry shipped = FirstShippedDeal("playable_OneOnOne_v1.json");
    PlayCode(std::to_string(shipped.id));
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    EXPECT_EQ(Dealt(), std::vector<int>(shipped.cards.begin(), shipped.cards.end()));
    // A deal reached by its Id is named by that Id and not by the 72-character code of the same
    // cards.
    EXPECT_EQ(table.cards->CurrentDealCode(), std::to_string(shipped.id));
}

TEST_F(DealCodeTest, ACodeThatNamesNoDealIsSaidAndChangesNothing) {
    std::vector<int> twice = Reversed();
    // Slot 0 takes 50 from slot 1, so 50 appears twice and 51 is missing: right length, wrong
    // deck.
    twice[0] = twice[1];
    for (const std::string& code : {std::string("nonsense"), CardManager::ShuffleToEncodedString(twice), std::string("999999999")}) {
        SCOPED_TRACE(code);
        // The stock is clicked first so that the game is no longer fresh. A refusal that quietly
        // dealt the same cards again would pass the card comparison, but not the comparison of the
        // history.
        Controller().ProcessDeckClick();
        Frames(20);
        const std::vector<int> before = Dealt();
        const std::size_t moves = Controller().History().size();
        const std::string dealCode = table.cards->CurrentDealCode();
        PlayCode(code);
        EXPECT_TRUE(QuestionOpen());
        EXPECT_EQ(QuestionText(), "This code does not name a deal");
        EXPECT_TRUE(table.settings->IsShown());
        EXPECT_EQ(Dealt(), before);
        EXPECT_EQ(Controller().History().size(), moves);
        EXPECT_EQ(table.cards->CurrentDealCode(), dealCode);
        // The question has to be closed before the next round, which expects a question of its
        // own.
        Answer(true);
        Frames(30);
        // Empties the entry so that the next code is not typed after the letters of this one.
        Entry().SetText("");
        table.settings->Hide();
        Frames(30);
    }
}
