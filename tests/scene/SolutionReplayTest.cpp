// Deals of the shipped base, solved and replayed move by move through the real controller.
#include <string>

#include "CaseName.h"
#include "platform/files/Files.h"
#include "scene/SolverSteps.h"
#include "scene/TableFixture.h"
#include "solver/DealFile.h"
#include "solver/Solver.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

namespace {
// Takes a deal from a shipped file, lets the solver find a winning line, deals the same cards on
// the real table and plays that line there, so the solver's rules and the controller's have to
// agree. The test hands the card order to the scene's config before building, waits for a playable
// table and passes each move to PlayStep. A case names the game mode twice because the solver and
// the game have separate enums, and both must mean the same mode.
struct ReplayCase {
    const char* file;
    GameType type;
    solver::GameType rules;
    double where;  // 0 the first deal of the easiest level, 1 the last of the hardest
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.file << " at " << c.where; }

struct SolutionReplayTest : TableFixture, ::testing::WithParamInterface<ReplayCase> {};
}  // namespace

TEST_P(SolutionReplayTest, ShippedDealsAreWonByReplayingTheirSolution) {
    const ReplayCase& rc = GetParam();
    const auto text = engine::Files::ReadAll(std::string(KLONDIKE_SOURCE_RESOURCES) + "/Shuffles/" + rc.file);
    ASSERT_TRUE(text);
    const auto parsed = solver::ParseDealFile(*text);
    ASSERT_TRUE(parsed.Ok());
    // The product is truncated to an index: with 100 deals, 0.5 gives 49.5 and so deal 49, while 1
    // gives 99, the last one. A value above 1 would reach past the end.
    const auto& entry = parsed.deals[static_cast<std::size_t>(rc.where * (parsed.deals.size() - 1))];
    SCOPED_TRACE("deal " + std::to_string(entry.id));
    const auto result = solver::Solve(entry.cards, {rc.rules, true});
    ASSERT_EQ(result.verdict, solver::Verdict::Winnable);

    // Must be set before Build, which hands the config to the scene it makes.
    config.firstDeal = std::vector<int>(entry.cards.begin(), entry.cards.end());
    Build([&](SettingsData& d) {
        d.BgAnimEnabled = false;
        d.FinalAnimEnabled = false;  // the won table stays as the last move left it
        d.DeckType = rc.type;
        d.ThreeFlips = true;
    });
    ASSERT_TRUE(RunUntil([this] { return Controller().IsGamePlayable && !Controller().IsInitInProgress(); }));
    // The first 24 cards go to the stock, so card 24 is the first one in the columns. A match
    // shows that the chosen deal is on the table.
    EXPECT_EQ(table.cards->ShuffledCards[24]->Index, entry.cards[24]);
    for (const auto& move : result.solution) {
        PlayStep(*this, move);
        // A failed ASSERT inside PlayStep leaves only PlayStep. Without this check the remaining
        // moves would be played on a table that no longer matches the solution.
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(Controller().IsWin());
    EXPECT_TRUE(PlayerController::IsLastGameWin());
}

INSTANTIATE_TEST_SUITE_P(Base, SolutionReplayTest,
                         ::testing::Values(
                             ReplayCase{"playable_OneOnOne_v1.json", GameType::OneOnOne, solver::GameType::OneOnOne, 0},
                             ReplayCase{"playable_OneOnOne_v1.json", GameType::OneOnOne, solver::GameType::OneOnOne, 0.5},
                             ReplayCase{"playable_OneOnOne_v1.json", GameType::OneOnOne, solver::GameType::OneOnOne, 1},
                             ReplayCase{"playable_ThreeOnThree_v1.json", GameType::ThreeOnThree,
                                        solver::GameType::ThreeOnThree, 0},
                             ReplayCase{"playable_ThreeOnThree_v1.json", GameType::ThreeOnThree,
                                        solver::GameType::ThreeOnThree, 0.5},
                             ReplayCase{"playable_ThreeOnThree_v1.json", GameType::ThreeOnThree,
                                        solver::GameType::ThreeOnThree, 1}),
                         testcase::ReadableName());
