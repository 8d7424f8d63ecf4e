// Slots, card groups and saved slot states.
#include <cmath>

#include "scene/TableFixture.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "table/Slot.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

// Checks which cards a slot lets go, how its pile is saved and rebuilt, and how a card group looks
// and moves while it is lifted, dropped or sent back. SetUpSlot must come first: it starts a game,
// makes an extra slot numbered 5 and fills it from the bottom up by card index. Group then wraps
// cards of that game and ties them to the slot. The animated flag decides whether lifting and
// dropping do their visual work.
struct SlotTest : TableFixture {
    std::unique_ptr<Slot> slot;
    void SetUpSlot(std::vector<int> indexes, bool animated = false) {
        StartGame(animated);
        slot = Slot::Create<Slot>(scene, 5, nullptr);
        slot->cardManager = table.cards;
        for (int i : indexes) slot->AddCard(table.cards->CardIndexToRef(i), false, 0);
    }
    Card* C(int index) { return table.cards->CardIndexToRef(index); }
    CardGroup Group(std::vector<int> indexes) {
        std::vector<Card*> cards;
        for (int i : indexes) cards.push_back(C(i));
        CardGroup g(cards);
        g.Slot = slot.get();
        return g;
    }
};

TEST_F(SlotTest, CanBePickedOnlyTheTopCardAloneOrAnyRunItHolds) {
    SetUpSlot({1, 2, 3});
    struct Case {
        std::vector<int> group;
        bool picked;
    };
    // Card 3 is on top. A single card must be the top one, so {2} is refused, while a longer group
    // only has to be held by the slot: {1, 2} passes although 3 lies on it. Card 9 is not in the
    // slot, so both groups that start with it fail.
    const Case cases[] = {{{3}, true}, {{2}, false}, {{1, 2}, true}, {{2, 3}, true}, {{9}, false}, {{9, 3}, false}};
    for (const auto& c : cases) EXPECT_EQ(slot->CanBePicked(Group(c.group)), c.picked) << c.group.front();
    EXPECT_EQ(slot->Name(), "Slot_5");
    EXPECT_EQ(slot->Object()->Name(), "Slot_5");
}

TEST_F(SlotTest, EmptySlotStateHasNameAndIndexButNoCards) {
    SetUpSlot({});
    const SlotState state = slot->GetState();
    EXPECT_EQ(state.SlotName, "Slot_5");
    ASSERT_NE(state.Field("index"), nullptr);
    EXPECT_EQ(*state.Field("index"), 5);
    // An empty slot saves no list at all, not an empty one. SetState must still treat that as an
    // empty pile and remove the card added next.
    EXPECT_FALSE(state.CardIndexes.has_value());
    slot->AddCard(C(7), false, 0);
    EXPECT_TRUE(slot->SetState(state));
    EXPECT_EQ(slot->Size(), 0);
}

TEST_F(SlotTest, SetStateRebuildsThePileBottomFirst) {
    SetUpSlot({});
    SlotState state;
    state.SlotName = "Slot_5";
    // The first index is the bottom card: 40 lies lowest and 17 becomes the head, with
    // sortingOrder 2, its place in the pile counted from 0.
    state.CardIndexes = std::vector<int>{40, 3, 17};
    ASSERT_TRUE(slot->SetState(state));
    ASSERT_EQ(slot->Size(), 3);
    EXPECT_EQ(slot->Cards()[0], C(40));
    EXPECT_EQ(slot->Head(), C(17));
    EXPECT_EQ(C(17)->sr->sortingOrder, 2);
    EXPECT_TRUE(C(3)->IsUp);
    EXPECT_EQ(slot->GetState().CardIndexes, state.CardIndexes);
}

TEST_F(SlotTest, ThreeCardGroupFansDownAndStretchesTheRootShadow) {
    SetUpSlot({10, 11, 12}, true);
    CardGroup g = Group({10, 11, 12});
    const float h = ThemeManager::CardSize().y;
    // The root has no offset of its own, so three cards give two: one step of h / 2.4 down for the
    // second card and two steps for the third.
    ASSERT_EQ(g.dragOffsets.size(), 2u);
    EXPECT_FLOAT_EQ(g.dragOffsets[0].y, -h / 2.4f);
    EXPECT_FLOAT_EQ(g.dragOffsets[1].y, -2 * h / 2.4f);
    g.PlaySelectAnimation();
    Card& root = *g.Root;
    const float full = root.Size().y + 2 * root.ShadowBorder().y;
    // The fan's length is divided by the scale of a lifted card, because the shadow is measured in
    // the root's own scale. Growing by stretch while moving down by half of it keeps the shadow's
    // upper edge in place.
    const float stretch = (2 * h / 2.4f) / CardAnimationSettings::SelectedScaleRate();
    EXPECT_FLOAT_EQ(root.ShadowSize().y, (full + stretch) / full);
    EXPECT_NEAR(root.ShadowPosition().y, -stretch / 2, 1e-5);
    // The root's stretched shadow serves the whole fan, so the cards below it show none.
    EXPECT_FALSE(C(11)->shadow->Enabled());
    EXPECT_FALSE(C(12)->Active());
    g.SetPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(C(12)->Object().Position().y, 2 - 2 * h / 2.4f);
}

TEST_F(SlotTest, SingleCardLiftMovesItsShadowRightAndDown) {
    SetUpSlot({10}, true);
    CardGroup g = Group({10});
    g.PlaySelectAnimation();
    // The lift takes time, so the shadow is read only after enough frames for it to settle.
    Frames(30);
    EXPECT_NEAR(g.Root->ShadowPosition().x, 0.1, 1e-5);
    EXPECT_NEAR(g.Root->ShadowPosition().y, -0.1, 1e-5);
}

TEST_F(SlotTest, WithoutAnimationsLiftDoesNothingAndDropOnlyEndsTheGroup) {
    SetUpSlot({10, 11}, false);
    CardGroup g = Group({10, 11});
    g.PlaySelectAnimation();
    EXPECT_TRUE(C(11)->Active());
    int ended = 0;
    g.PlayReleaseAnimation([&] { ++ended; });
    Frames(40);
    EXPECT_FALSE(g.Active);
    // With animations off the release ends the group but does not call back, so work that must
    // happen on every drop cannot rest on this callback alone.
    EXPECT_EQ(ended, 0);
}

TEST_F(SlotTest, AnimatedRestoreStaggersTheElementsAfterTheRoot) {
    SetUpSlot({10, 11, 12}, true);
    CardGroup g = Group({10, 11, 12});
    const engine::Vec3 target{4, -1, 0};
    slot->RestoreGroupPos(g, target, true);
    const float delay = CardAnimationSettings::CardGroupDelay(), move = CardAnimationSettings::CardMoveDuration();
    auto arrived = [&](int i) { return C(i)->Object().Position() == target; };
    const double start = scene.Time().time;
    // Zero means not yet arrived; the first step that finds a card on the target records its time.
    double at[3] = {0, 0, 0};
    // Steps of one millisecond keep the measured arrivals within the 0.003 tolerance. The root
    // should arrive after move, the second card after move + delay and the third after move + 2 *
    // delay, all at the same point.
    RunUntil(
        [&] {
            for (int k = 0; k < 3; ++k)
                if (at[k] == 0 && arrived(10 + k)) at[k] = scene.Time().time - start;
            return at[2] > 0;
        },
        1000, 0.001f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], move + k * delay, 0.003) << k;
}

TEST_F(SlotTest, CancelMoveWithShakePutsTheGroupBackInTheDefaultLayer) {
    SetUpSlot({10, 11}, true);
    CardGroup g = Group({10, 11});
    // The group is taken out of the default layer first, otherwise its return there would prove
    // nothing.
    g.SetLayer("Layer1");
    g.SetPosition({3, 3, 0});
    ClearSounds();
    g.CancelMoveWithShake({0, 0, 0});
    EXPECT_EQ(C(10)->SortingLayer(), "Default");
    EXPECT_EQ(C(11)->SortingLayer(), "Default");
    ASSERT_FALSE(SoundsPlayed().empty());
    EXPECT_EQ(SoundsPlayed().back().id, 7);
    EXPECT_FLOAT_EQ(SoundsPlayed().back().volume, 0.4f);
    // No frame has run since the call: layer and sound change at once, while the shake is still to
    // be played.
    EXPECT_TRUE(C(10)->InAnimation());
}
