// The table of seen states holds one key per state; two states that play differently
// must never share one, or the second is taken as searched and never looked at.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestDeals.h"
#include "solver/HashSet.h"
#include "solver/StateKey.h"

using namespace solver;
using namespace solver::search;
using namespace solver::testing;

namespace {

// A table whose first two columns are `a` and `b`, in that order, with the stock and
// the foundations holding the rest.
State TwoColumns(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> stock;
    for (int card = 0; card < CardCount; ++card)
        if (std::find(a.begin(), a.end(), card) == a.end() && std::find(b.begin(), b.end(), card) == b.end() &&
            Rank(card) > 1)
            stock.push_back(card);
    stock.resize(StockSize);
    return Table({{0, a}, {0, b}}, {1, 1, 1, 1}, stock);
}

struct FollowCase {
    const char* name;
    Follow follow;
    GameRules rules;
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

const FollowCase FollowCases[] = {
    {"UpFromColumn", Follow::UpFromColumn, {GameType::ThreeOnThree, false}},
    {"UpFromColumnThreePasses", Follow::UpFromColumn, {GameType::OneOnOne, true}},
    {"OntoLaidCard", Follow::OntoLaidCard, {GameType::OneOnOne, false}},
    {"OntoFoundationCard", Follow::OntoFoundationCard, {GameType::OneOnOne, false}},
};

class FollowedStateKeys : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowedStateKeys, NameTheFollowedColumnByItsCardsNotItsPlace) {
    const FollowCase& c = GetParam();
    // Two columns, each ready for its follow-up: the Two of hearts could go up, or
    // the Nine of spades and the Four of clubs could each take a card.
    const std::vector<int> first = {C(Clubs, 13), C(Hearts, 10), C(Spades, 9)};
    const std::vector<int> second = {C(Diamonds, 12), C(Hearts, 5), C(Clubs, 4), C(Hearts, 2)};
    State ab = TwoColumns(first, second), ba = TwoColumns(second, first);
    const uint64_t table = TableKey(ab, c.rules);
    ASSERT_EQ(table, TableKey(ba, c.rules)) << "the order of the columns is no part of a table";

    // The same place names the first column in one table and the second in the other:
    // two states that wait for different follow-ups.
    const uint64_t waitingOnFirst = StateKey(ab, c.follow, 0, c.rules);
    EXPECT_NE(waitingOnFirst, StateKey(ba, c.follow, 0, c.rules));
    // The same column at another place is the same state.
    EXPECT_EQ(waitingOnFirst, StateKey(ba, c.follow, 1, c.rules));
    EXPECT_EQ(StateKey(ab, c.follow, 1, c.rules), StateKey(ba, c.follow, 0, c.rules));
    // A state waiting for a follow-up is not the table on its own.
    EXPECT_NE(waitingOnFirst, table);
    EXPECT_EQ(StateKey(ab, Follow::Any, 0, c.rules), table);
}

INSTANTIATE_TEST_SUITE_P(Follows, FollowedStateKeys, ::testing::ValuesIn(FollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StateKeys, AKingWaitingForAnEmptyColumnTakesAnyOfThem) {
    const GameRules rules{GameType::ThreeOnThree, true};
    const std::vector<int> run = {C(Diamonds, 12), C(Spades, 11)};
    State s = TwoColumns({}, run);
    s.col[2] = s.col[1];
    s.col[1] = Column{};
    s.changed = 0x7F;
    EXPECT_EQ(StateKey(s, Follow::KingToEmpty, 0, rules), StateKey(s, Follow::KingToEmpty, 1, rules));
    EXPECT_NE(StateKey(s, Follow::KingToEmpty, 0, rules), TableKey(s, rules));
}

TEST(StateKeys, ThreeCardsTurnedNameTheCursorsThatReachThisOneByTaps) {
    // Twenty stock and waste cards: taps make the places 3, 6, ..., 18 and the end (20)
    // the cursor, over and over; a card taken out leaves one off that cycle, from which
    // taps go on three at a time into it. Only states at such a place, three or six or
    // more before, or (for a state on the cycle) at any place off it, reach this one.
    const GameRules rules{GameType::ThreeOnThree, false};
    std::vector<int> stock;
    for (int rank = 2; rank <= 11; ++rank) stock.insert(stock.end(), {C(Hearts, rank), C(Spades, rank)});
    const State table = Table({{0, {C(Clubs, 13), C(Hearts, 12)}}, {1, {C(Diamonds, 9), C(Clubs, 12)}}}, {1, 1, 1, 1}, stock);
    auto keyAt = [&](int turned, Follow follow) {
        State s = table;
        s.turned = static_cast<uint8_t>(turned);
        return StateKey(s, follow, 0, rules);
    };
    auto reaching = [&](int turned, Follow follow, const GameRules& r) {
        State s = table;
        s.turned = static_cast<uint8_t>(turned);
        std::vector<uint64_t> keys;
        EXPECT_FALSE(AnyKeyReachingByTaps(s, follow, 0, r, [&](uint64_t key) {
            keys.push_back(key);
            return false;
        }));
        return keys;
    };
    for (Follow follow : {Follow::Any, Follow::UpFromColumn}) {
        EXPECT_EQ(reaching(10, follow, rules), (std::vector<uint64_t>{keyAt(7, follow), keyAt(4, follow), keyAt(1, follow)}));
        EXPECT_EQ(reaching(2, follow, rules), std::vector<uint64_t>{});
        std::vector<uint64_t> offCycle;
        for (int t = 1; t < 20; ++t)
            if (t % 3) offCycle.push_back(keyAt(t, follow));
        EXPECT_EQ(reaching(9, follow, rules), offCycle);
        EXPECT_EQ(reaching(20, follow, rules), offCycle);
    }
    // The search stops at the first key it is told is seen.
    State s = table;
    s.turned = 10;
    int asked = 0;
    EXPECT_TRUE(AnyKeyReachingByTaps(s, Follow::Any, 0, rules, [&](uint64_t) { return ++asked == 2; }));
    EXPECT_EQ(asked, 2);
    // With one card turned every cursor is one state, and within three passes the
    // passes a tap round costs matter: no cursor stands for another.
    EXPECT_TRUE(reaching(10, Follow::Any, {GameType::OneOnOne, false}).empty());
    EXPECT_TRUE(reaching(10, Follow::Any, {GameType::ThreeOnThree, true}).empty());

    // Each state named shares its key on the cycle with the state asked about: the
    // search files states off the cycle by that key and asks no further when none is
    // filed.
    for (Follow follow : {Follow::Any, Follow::UpFromColumn}) {
        State atTen = table;
        atTen.turned = 10;
        const uint64_t cycleKey = TapCycleKey(atTen, follow, 0);
        EXPECT_EQ(cycleKey, keyAt(9, follow)) << "on the cycle, the key is the state's own";
        EXPECT_EQ(cycleKey, keyAt(20, follow));
        for (int t : {1, 4, 7}) {
            State earlier = table;
            earlier.turned = static_cast<uint8_t>(t);
            EXPECT_TRUE(OffTapCycle(earlier, rules));
            EXPECT_EQ(TapCycleKey(earlier, follow, 0), cycleKey) << "cursor " << t;
        }
    }
    State onCycle = table;
    onCycle.turned = 9;
    EXPECT_FALSE(OffTapCycle(onCycle, rules));
    onCycle.turned = 20;
    EXPECT_FALSE(OffTapCycle(onCycle, rules));
    onCycle.turned = 10;
    EXPECT_FALSE(OffTapCycle(onCycle, {GameType::OneOnOne, false}));
    EXPECT_FALSE(OffTapCycle(onCycle, {GameType::ThreeOnThree, true}));
}

// The filter may claim a key it was never given, but must never miss one it was, also
// after it has grown (a missed key would send the search through a state it could have
// passed over); and it must not claim most keys, or it spares nothing.
TEST(KeyFilters, HoldEveryKeyAddedThroughGrowthAndFewOthers) {
    KeyFilter filter;
    filter.Clear();
    std::vector<uint64_t> added;
    uint64_t x = 12345;
    for (int i = 0; i < 200'000; ++i) {
        added.push_back(Mix(x += 0x9E3779B97F4A7C15ULL));
        filter.Add(added.back());
        if (i == 100 || i == 5'000 || i == 199'999) {
            for (uint64_t key : added) ASSERT_TRUE(filter.MayHold(key)) << "after " << i + 1 << " keys";
        }
    }
    int claimed = 0;
    for (int i = 0; i < 10'000; ++i) claimed += filter.MayHold(Mix(x += 0x9E3779B97F4A7C15ULL));
    EXPECT_LT(claimed, 4'000) << "a quarter of the bits at most are set";
    filter.Clear();
    int kept = 0;
    for (uint64_t key : added) kept += filter.MayHold(key);
    EXPECT_EQ(kept, 0) << "cleared";
}

}  // namespace
