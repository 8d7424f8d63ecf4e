// A card's identity, sides, moves, shake, lift and hint pulse on the running table.
#include <cmath>

#include "platform/scene/TweenRunner.h"
#include "scene/TableFixture.h"
#include "table/Card.h"
#include "table/CardAnimationSettings.h"
#include "theme/ThemeManager.h"

using namespace klondike;
using namespace klondike::testing;

// Checks a single card on a running table: its name and colour from its index, and what its moves,
// shakes, flips, pulses and lifts leave behind. Apart from the identity test, the tests take the
// lone face-up card of the first column, start an effect and step frames by hand, so state can be
// read before, during and after it. StartGame must come first, because both accessors reach into
// the dealt table; its argument decides whether cards animate.
struct CardTest : TableFixture {
    Card& CardAt(int index) { return *table.cards->CardIndexToRef(index); }
    // A face-up card lying alone at the bottom of the first column.
    Card& Loose() { return *Controller().Stacks()[0]->Head(); }
};

// An index counts thirteen ranks from Two to Ace within each suit, in the order diamonds, hearts,
// clubs, spades. Index 21 is 1 * 13 + 8: the second suit, hearts, and the ninth rank, the Ten.
TEST_F(CardTest, IdentityFollowsTheIndex) {
    StartGame();
    struct Case {
        int index;
        const char* object;
        CardColor color;
    };
    const Case cases[] = {{0, "card_0(Two of diamonds)", CardColor::Red},
                          {12, "card_12(Ace of diamonds)", CardColor::Red},
                          {13, "card_13(Two of hearts)", CardColor::Red},
                          {21, "card_21(Ten of hearts)", CardColor::Red},
                          {26, "card_26(Two of clubs)", CardColor::Black},
                          {51, "card_51(Ace of spades)", CardColor::Black}};
    for (const auto& c : cases) {
        EXPECT_EQ(CardAt(c.index).Object().Name(), c.object);
        EXPECT_EQ(CardAt(c.index).CardColor(), c.color) << c.index;
    }
    EXPECT_EQ(Card::GetCardName(nullptr), "");
    EXPECT_TRUE(Card::CardsOfOppositeColor(&CardAt(0), &CardAt(26)));
    EXPECT_FALSE(Card::CardsOfOppositeColor(&CardAt(26), &CardAt(51)));
    EXPECT_FALSE(Card::CardsOfOppositeColor(&CardAt(0), nullptr));
    EXPECT_EQ(table.cards->CardIndexToRef(52), nullptr);
    const std::vector<int> indexes{3, -1, 60};
    const auto refs = table.cards->CardIndexesToRefs(&indexes);
    // A bad index keeps its place as null instead of being dropped, so result i still belongs to
    // input i. The size is asserted first because the lines below index into the result.
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0], &CardAt(3));
    EXPECT_EQ(refs[1], nullptr);
    EXPECT_EQ(refs[2], nullptr);
}

TEST_F(CardTest, SecondMoveCancelsTheFirstWhoseCallbackNeverRuns) {
    StartGame(true);
    Card& card = Loose();
    int first = 0, second = 0;
    card.MoveWithAnimation({5, 5, 0}, 0.15f, 0, [&] { ++first; }, true);
    // Three frames are about 0.05 s of a 0.15 s move, so the first move is still under way when
    // the second replaces it. The twenty frames after that outlast both, which would expose a late
    // first callback.
    Frames(3);
    card.MoveWithAnimation({-2, 1, 0}, 0.15f, 0, [&] { ++second; }, false);
    Frames(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(card.Object().Position().x, -2);
    EXPECT_EQ(card.SortingLayer(), "Default");  // the completion puts it back, on top or not
}

TEST_F(CardTest, StopAllAnimationFinishesAMoveAtOnce) {
    StartGame(true);
    Card& card = Loose();
    int done = 0;
    card.MoveWithAnimation({3, 0, 0}, 0.15f, 0, [&] { ++done; }, true);
    EXPECT_EQ(card.SortingLayer(), "Layer1");
    Frames(2);
    // Stopping a move jumps to its end instead of leaving the card midway: target reached,
    // callback run once and layer restored, all inside this call with no further frame.
    card.StopAllAnimation();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(card.Object().Position().x, 3);
    EXPECT_EQ(card.SortingLayer(), "Default");
    EXPECT_FALSE(card.InAnimation());
}

TEST_F(CardTest, StoppedShakeLeavesTheCardExactlyWhereItStarted) {
    StartGame(true);
    Card& card = Loose();
    const engine::Vec3 start = card.Object().Position();
    card.PlayShakeAnimation();
    Frames(10);
    EXPECT_NE(card.Object().Position().x, start.x);
    EXPECT_TRUE(card.InAnimation());
    card.StopShake();
    // Compared exactly, not within a tolerance: small leftovers would add up over repeated shakes.
    EXPECT_EQ(card.Object().Position(), start);
    Frames(40);
    EXPECT_EQ(card.Object().Position(), start);
}

TEST_F(CardTest, FullShakeSwingsBothWaysAndReturns) {
    StartGame(true);
    Card& card = Loose();
    const float x0 = card.Object().Position().x;
    float most = 0, least = 0;
    card.PlayShakeAnimation();
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        most = std::max(most, card.Object().Position().x - x0);
        least = std::min(least, card.Object().Position().x - x0);
    }
    // The swing is sampled once a frame, so the highest sample can miss the true peak slightly;
    // hence the 0.03 of room.
    EXPECT_NEAR(most, CardAnimationSettings::ShakeStrength(), 0.03);
    EXPECT_NEAR(least, -CardAnimationSettings::ShakeStrength(), 0.03);
    EXPECT_FALSE(card.InAnimation());
}

TEST_F(CardTest, SetSideForTheShowingSideReappliesSpriteAndOrderWithoutAnimating) {
    StartGame(true);
    Card& card = Loose();
    const engine::Sprite face = card.sr->sprite;
    // The face is blanked by hand so that the check below can tell a reapplied sprite from one
    // never touched.
    card.sr->sprite = engine::Sprite{};
    card.SetSide(false, true, 0, 42);
    EXPECT_EQ(card.sr->sprite, face);
    // The glow and the shadow go one and two orders below the card, so one card takes up three
    // orders: 42, 41 and 40 here.
    EXPECT_EQ(card.sr->sortingOrder, 42);
    EXPECT_EQ(card.glow->sortingOrder, 41);
    EXPECT_EQ(card.shadow->sortingOrder, 40);
    Frames(2);
    EXPECT_FLOAT_EQ(card.Object().LocalScale().x, 1);
    EXPECT_FALSE(card.InAnimation());
}

TEST_F(CardTest, AnimatedFlipSwapsTheSpriteWhenEdgeOn) {
    StartGame(true);
    Card& card = Loose();
    const engine::Sprite face = card.sr->sprite;
    const float delay = 0.05f;
    card.SetSide(true, true, delay, -1);
    // The logical side changes at once, while the picture still shows the old face until the card
    // is edge-on.
    EXPECT_FALSE(card.IsUp);
    EXPECT_FALSE(card.Active());
    // The rotate duration covers the first half of the turn only, so the swap falls at the delay
    // plus one duration. Steps of 0.001 s keep the measured moment within the 0.0015 s allowed.
    const double swapAt = scene.Time().realTime + CardAnimationSettings::CardRotateDuration() + delay;
    RunUntil([&] { return !(card.sr->sprite == face); }, 200, 0.001f);
    EXPECT_NEAR(scene.Time().realTime, swapAt, 0.0015);
    EXPECT_NEAR(card.Object().LocalScale().x, 0, 0.05);
    Frames(10);
    EXPECT_FLOAT_EQ(card.Object().LocalScale().x, 1);
}

TEST_F(CardTest, WithoutAnimationsTheSpriteChangesAtOnce) {
    StartGame(false);
    Card& card = Loose();
    const engine::Sprite face = card.sr->sprite;
    card.SetSide(true, true, 0.1f, -1);
    EXPECT_FALSE(card.sr->sprite == face);
    EXPECT_FALSE(card.InAnimation());
}

TEST_F(CardTest, PressDuringAnimationIsDroppedReleaseIsNot) {
    StartGame(true);
    Card& card = Loose();
    int pressed = 0, released = 0;
    table.cards->CardPressed.Subscribe([&](const CardEventArgs& a) { pressed += a.Card == &card; });
    table.cards->CardReleased.Subscribe([&](const CardEventArgs& a) { released += a.Card == &card; });
    card.PlayShakeAnimation();
    card.OnPointerDown({});
    // Pointer down is ignored while the card animates but pointer up is still reported, so a
    // listener can receive a release without a press.
    card.OnPointerUp({});
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(released, 1);
    card.StopShake();
    card.OnPointerDown({});
    EXPECT_EQ(pressed, 1);
}

TEST_F(CardTest, HintPulseOnAnUnselectedCardEndsDisabledWithTheGlowSprite) {
    StartGame(true);
    Card& card = Loose();
    card.PlayHintAnimation();
    EXPECT_TRUE(card.glow->Enabled());
    EXPECT_EQ(card.glow->sprite, ThemeManager::HintSprite());
    Frames(30);  // four fades of 0.1 s
    EXPECT_FALSE(card.glow->Enabled());
    EXPECT_EQ(card.glow->sprite, ThemeManager::GlowSprite());
    // A second pulse reuses the tween and ends the same way.
    card.PlayHintAnimation();
    card.StopHintAnimation();
    EXPECT_FALSE(card.glow->Enabled());
}

TEST_F(CardTest, LiftAndDropScaleUpAndBackAndRunTheEndAction) {
    StartGame(true);
    Card& card = Loose();
    card.PlaySelectAnimation();
    EXPECT_TRUE(card.glow->Enabled());
    Frames(30);
    EXPECT_FLOAT_EQ(card.Object().LocalScale().x, CardAnimationSettings::SelectedScaleRate());
    EXPECT_FLOAT_EQ(card.glow->color->a, 1);
    int ended = 0;
    card.PlayReleaseAnimation([&] { ++ended; });
    Frames(30);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(card.Object().LocalScale().x, 1);
    EXPECT_FALSE(card.glow->Enabled());
}
