// The win celebrations and the slot effects: launch pacing, the end step, Stop, the foundations a
// run draws from, the bubbles' symbols, the old-school offsets, the glow and the double tap.
#include <map>
#include <set>

#include "app/EffectTemplates.h"
#include "effects/BubblesFinalAnimation.h"
#include "effects/EffectsManager.h"
#include "effects/GlowSlotEffect.h"
#include "effects/OldscoolFinalAnimation.h"
#include "effects/SoundManager.h"
#include "effects/UnclearedCameraController.h"
#include "platform/input/Input.h"
#include "table/CardAnimationSettings.h"
#include "scene/TableFixture.h"
#include "table/Card.h"

using namespace klondike;
using namespace klondike::testing;

// Plays the win celebrations and slot effects frame by frame and checks what they leave behind.
// The first two tests need no table: they pin the functions for launch pacing and bubble symbols.
// Runs start from filled foundations, with the effects manager set to a fixed style, and are
// watched through their tweens, effects and a completion counter. The ways a run ends differ for
// that completion: playing out or a double tap runs it once, while skipping by call drops it.
TEST(LaunchIntervalTest, ShortensFromTheFirstCardToTheLast) {
    struct Case {
        int k;
        float maxDelay, minDelay, expected;
    };
    // The interval falls in a straight line over 52 cards and stops at the minimum. For k = 26,
    // half way, 0.5 - 0.35 * 26 / 52 = 0.325; for k = 60 the line would go below 0.1, so 0.1 is
    // returned.
    for (const Case& c : std::vector<Case>{{0, 0.5f, 0.15f, 0.5f},
                                           {26, 0.5f, 0.15f, 0.325f},
                                           {51, 0.5f, 0.15f, 0.1567f},
                                           {0, 0.3f, 0.1f, 0.3f},
                                           {51, 0.3f, 0.1f, 0.1038f},
                                           {60, 0.3f, 0.1f, 0.1f}})
        EXPECT_NEAR(FinalAnimation::LaunchInterval(c.k, c.maxDelay, c.minDelay), c.expected, 0.0005f) << c.k;
}

TEST(BubbleSymbolTest, CourtsShowTheirFaceAndTheRestTheirSuit) {
    struct Case {
        int index;
        int symbol;
    };
    // Symbols 0 to 3 are the suits in the order diamonds, hearts, clubs, spades; each court rank
    // then takes four more. The Queen of diamonds is 4 + 1 * 4 + 0 = 8 and the King of spades 4 +
    // 2 * 4 + 3 = 15. An Ace counts as a plain card here.
    for (const Case& c : std::vector<Case>{{Ix(S, Jack), 7}, {Ix(H, Ten), 1}, {Ix(C, Ace), 2}, {Ix(D, Queen), 8},
                                           {Ix(S, King), 15}, {Ix(D, Two), 0}}) {
        Card card;
        card.Index = c.index;
        EXPECT_EQ(BubblesFinalAnimation::CardSymbolIndex(card), c.symbol) << c.index;
    }
}

struct CelebrationTest : TouchTable {
    void SetUp() override {
        StartGame();
        SetUpTouch();
        Effects().tableCamera = camera;
        ClearTable();
    }
    EffectsManager& Effects() { return *table.effects; }
    // Every suit complete on its own foundation, Ace first.
    void WonTable(int firstFoundationCards = 13) {
        // Ranks start at 0 for the Two, so the Ace is named first and 0 to 11 follow up to the
        // King. Only the first foundation is cut short: an argument of 1 leaves 1 + 3 * 13 = 40
        // cards.
        for (int s = 0; s < 4; ++s) {
            std::vector<int> pile;
            for (int v : {Ace, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
                if (s != 0 || static_cast<int>(pile.size()) < firstFoundationCards) pile.push_back(Ix(s, v));
            FillFoundation(s, pile);
        }
    }
    // Random choice is switched off so that the run has the style asked for. The completion holds
    // a reference to the counter, which must outlive the run.
    FinalAnimation& Start(FinalEffectStyle style, int& ended) {
        Effects().isRandomFinal = false;
        Effects().FinalStyle = style;
        Effects().StartFinalAnimation([&ended] { ++ended; });
        return Effects().GetFinalAnimation();
    }
    int CardsOnFoundations() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Foundation(i)->Size();
        return n;
    }
};

TEST_F(CelebrationTest, TheLastCardsFlightCarriesTheEndStep) {
    for (auto style : {FinalEffectStyle::Salute, FinalEffectStyle::Bubbles}) {
        SCOPED_TRACE(FinalEffectStyleName(style));
        ClearTable();
        WonTable();
        int ended = 0;
        FinalAnimation& run = Start(style, ended);
        EXPECT_TRUE(Effects().IsFinalPlaying());
        bool lastLanded = false;
        for (int i = 0; i < 60 * 30 && !lastLanded; ++i) {
            Frames(1);
            // One tween is kept for each launched card, so 52 of them with the last complete means
            // the final flight has landed. The size is tested first, which keeps back() off an
            // empty list.
            lastLanded = run.tweens.size() == 52 && run.tweens.back()->IsComplete();
            // Not a frame before the last flight ends, and in the very frame it does.
            ASSERT_EQ(ended, lastLanded ? 1 : 0) << "frame " << i;
        }
        EXPECT_TRUE(lastLanded);
        EXPECT_FALSE(Effects().IsFinalPlaying());
        EXPECT_EQ(CardsOnFoundations(), 0);
        Frames(300);
        EXPECT_EQ(ended, 1);
        // Every bubble has burst and every rocket gone off: nothing of the run is left alive.
        EXPECT_EQ(Effects().LiveEffectCount(), 0);
        Effects().SkipFinalAnimation();
    }
}

TEST_F(CelebrationTest, StopRewindsEveryCardAndPoolsEveryEffect) {
    for (auto style : {FinalEffectStyle::Salute, FinalEffectStyle::Bubbles, FinalEffectStyle::OldSchool}) {
        SCOPED_TRACE(FinalEffectStyleName(style));
        ClearTable();
        WonTable();
        std::map<Card*, engine::Vec3> before;
        for (int i = 0; i < 4; ++i)
            for (Card* c : Foundation(i)->Cards()) before[c] = c->Object().Position();
        const auto mask = camera->cullingMask;
        int ended = 0;
        FinalAnimation& run = Start(style, ended);
        Frames(60 * 4);
        ASSERT_FALSE(run.tweens.empty());
        if (style != FinalEffectStyle::OldSchool) {
            EXPECT_FALSE(run.allEffects.empty());
        }

        Effects().SkipFinalAnimation();
        EXPECT_FALSE(Effects().IsFinalPlaying());
        EXPECT_TRUE(run.tweens.empty());
        EXPECT_TRUE(run.relation.empty());
        // Equal sizes mean that the effects made by the run are all back in the pool, ready for
        // reuse.
        EXPECT_EQ(run.effectPool.size(), run.allEffects.size());
        for (GameEffect* e : run.allEffects) EXPECT_FALSE(e->Object().ActiveSelf());
        for (const auto& [card, position] : before) {
            const engine::Vec3 now = card->Object().Position();
            EXPECT_NEAR(now.x, position.x, 1e-4f) << Card::GetCardName(card);
            EXPECT_NEAR(now.y, position.y, 1e-4f) << Card::GetCardName(card);
        }
        EXPECT_TRUE(SoundManager::Instance()->BackgroundSoundNames().empty());
        EXPECT_EQ(camera->cullingMask, mask);
        // Half a minute gives any launch or callback left pending time to show up. The counter
        // stays 0, because skipping by call does not run the completion.
        Frames(60 * 30);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(Effects().LiveEffectCount(), 0);
    }
}

TEST_F(CelebrationTest, EveryOldSchoolRunTakesTheTrailPictureFromTheScreenAsItIsThen) {
    AttachEffectsToCamera(scene, Effects(), *camera);
    auto* trail = UnclearedCameraController::Instance();
    ASSERT_NE(trail, nullptr);
    // Portrait for the first win, then the window turned and the table camera laid out anew.
    struct Shape {
        int width, height;
        float cameraSize;
    };
    for (const Shape shape : {Shape{1080, 1920, 9.0f}, Shape{1920, 1080, 5.5f}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // Screen size, aspect and camera size change together before the run starts, as the trail
        // picture must match them. A picture kept from the portrait run would fail the second
        // pass.
        engine::Screen::SetSize(shape.width, shape.height);
        camera->aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
        camera->orthographicSize = shape.cameraSize;
        ClearTable();
        WonTable();
        int ended = 0;
        Start(FinalEffectStyle::OldSchool, ended);
        Frames(60);
        const engine::TexturePtr picture = trail->Texture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, shape.width);
        EXPECT_EQ(picture->height, shape.height);
        EXPECT_EQ(trail->UnclearCamera()->orthographicSize, shape.cameraSize);
        Effects().SkipFinalAnimation();
    }
    // The screen size is static and outlives this test, so the portrait shape is put back.
    engine::Screen::SetSize(1080, 1920);
}

TEST_F(CelebrationTest, AnEmptiedFoundationIsNeverDrawnFromAgain) {
    WonTable(1);  // the first foundation holds its Ace only
    int ended = 0;
    FinalAnimation& run = Start(FinalEffectStyle::Salute, ended);
    for (int i = 0; i < 60 * 30 && ended == 0; ++i) {
        // Checked before each frame, since the next launch may draw from an index still listed; an
        // emptied foundation must have left the list by then.
        for (int index : run.indexes) ASSERT_GT(Foundation(index)->Size(), 0) << index;
        Frames(1);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(run.tweens.size(), 40u);
    EXPECT_EQ(CardsOnFoundations(), 0);
}

TEST_F(CelebrationTest, OldSchoolSlidesFiveEitherWayUprightAndFiveToFifteenRightLying) {
    WonTable();
    Effects().FinalStyle = FinalEffectStyle::OldSchool;
    auto& run = dynamic_cast<OldscoolFinalAnimation&>(Effects().GetFinalAnimation());
    Card* king = Foundation(2)->Head();
    // An orthographic camera shows its size above and below its centre, so this is the screen's
    // lower edge.
    const float bottom = camera->Object().Position().y - camera->orthographicSize;
    for (bool landscape : {false, true}) {
        Effects().isLandscape = [landscape] { return landscape; };
        std::set<float> sides;
        // Forty draws are plenty for both sides to come up. Each upright value is exactly 5 or -5,
        // so two entries in the set mean that both were seen.
        for (int i = 0; i < 40; ++i) {
            const engine::Vec2 d = run.CalculateMoveOffset(*king);
            if (landscape) {
                EXPECT_GE(d.x, 5);
                EXPECT_LE(d.x, 15);
            } else {
                EXPECT_EQ(std::abs(d.x), 5);
                sides.insert(d.x);
            }
            // The card's lower edge comes down to the screen's.
            EXPECT_NEAR(king->Object().Position().y + d.y - king->Size().y / 2, bottom, 1e-4f);
        }
        if (!landscape) {
            EXPECT_EQ(sides.size(), 2u);
        }
    }
}

TEST_F(CelebrationTest, ALandingDuringTheGlowStartsItAgain) {
    Effects().Style = EffectStyle::Glow;
    auto* glow = dynamic_cast<GlowSlotEffect*>(Effects().CrateEffectOfCurrentStyle());
    ASSERT_NE(glow, nullptr);
    const float d = CardAnimationSettings::SuccessDuration();
    int ends = 0;
    glow->Play([&ends](GameEffect*) { ++ends; });
    Frames(static_cast<int>(d * 0.6f * 60));
    const float grown = glow->Object().LocalScale().x;
    EXPECT_GT(grown, 1.1f);
    // The second play starts at 0.6 of the duration. After another 0.6 the first would have passed
    // its end at 1.0, yet no callback may have come; 0.5 more brings the second to 1.1, past its
    // own end, and one callback has run.
    glow->Play([&ends](GameEffect*) { ++ends; });
    EXPECT_TRUE(glow->Object().ActiveSelf());
    EXPECT_NEAR(glow->Object().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(glow->glowRenderer->color->a, 1, 1e-4f);
    // The first play's end has gone by; the glow plays on from its new start.
    Frames(static_cast<int>(d * 0.6f * 60));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(glow->Object().ActiveSelf());
    Frames(static_cast<int>(d * 0.5f * 60));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(glow->Object().ActiveSelf());
}

TEST_F(CelebrationTest, ADoubleTapSkipsAndRunsTheCompletionOnce) {
    // A lift is one frame with an ended touch and one frame without, so two lifts in a row are
    // close enough to count as a double tap.
    auto lift = [this] {
        engine::Touch t;
        t.phase = engine::TouchPhase::Ended;
        engine::Input::Mutable().touches = {t};
        Frames(1);
        engine::Input::Mutable().touches.clear();
        Frames(1);
    };
    WonTable();
    int ended = 0;
    Start(FinalEffectStyle::Bubbles, ended);
    Frames(60 * 2);
    lift();
    lift();
    EXPECT_FALSE(Effects().IsFinalPlaying());
    EXPECT_EQ(ended, 1);
    Frames(30);
    // With no run left to skip, a second double tap must not run the completion again.
    lift();
    lift();
    Frames(60 * 20);
    EXPECT_EQ(ended, 1);
}

TEST_F(CelebrationTest, SkippingBeforeAnyRunHarmsNothing) {
    Effects().FinalStyle = FinalEffectStyle::Salute;
    Effects().SkipFinalAnimation();
    EXPECT_FALSE(Effects().IsFinalPlaying());
    Effects().StartCallback();  // nothing kept: nothing runs
    EXPECT_EQ(Effects().PlayingName(), "");
}
