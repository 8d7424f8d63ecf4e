#pragma once
// One step of a solver's line played in the real controller the way the player makes it: a
// stock tap, or a group moved between slots (checked to be the group the step names).
#include <gtest/gtest.h>

#include "scene/TableFixture.h"
#include "solver/SolutionMove.h"
#include "table/Card.h"

namespace klondike::testing {

inline void PlayStep(KlondikeController& c, CardManager& cards, const solver::SolutionMove& m) {
    if (m.kind == solver::MoveKind::StockTap) {
        c.ProcessDeckClick();
        return;
    }
    Slot* from = c.Slots().at(m.from);
    Slot* to = c.Slots().at(m.to);
    Card* root = cards.CardIndexToRef(m.card);
    ASSERT_TRUE(from->ContainsCard(root)) << solver::Describe(m);
    CardGroup group = from->GetGroup(root);
    ASSERT_EQ(group.Size(), m.cards) << solver::Describe(m);
    ASSERT_TRUE(from->CanBePicked(group)) << solver::Describe(m);
    ASSERT_TRUE(to->CanPlaceGroup(group)) << solver::Describe(m);
    c.MoveCardsBetweenSlots(from, group, to);
    c.CheckGame();
}

inline void PlayStep(TableFixture& t, const solver::SolutionMove& m) { PlayStep(t.Controller(), *t.table.cards, m); }

}  // namespace klondike::testing
