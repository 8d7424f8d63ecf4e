// Tweens: start values, easing, loops, the controls the cards use (complete, rewind, restart,
// play backwards, kill) and actions that change the runner while it updates.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/scene/AnimationCurve.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Math.h"
#include "platform/scene/Tween.h"
#include "platform/scene/TweenRunner.h"

using engine::AnimationCurve;
using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TweenPtr;
using engine::TweenRunner;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shared base of the tween tests: it owns a runner, one float to animate and two counters for the
// actions. Time passes only when a test calls runner.Update or Run, so each expected value follows
// from the seconds passed in. gtest builds a new fixture for each test, so no tween or count
// carries over.
class TweenTest : public ::testing::Test {
protected:
    // Getter and setter hold a reference to the target, so the target must outlive every update
    // that still drives this tween. The ease is left at the engine's default.
    TweenPtr FloatTo(float& target, float end, float duration) {
        return runner.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
    }
    // Animates the fixture's value with a linear ease, so that the expected numbers are plain
    // fractions of the way.
    TweenPtr LinearTo(float end, float duration) {
        auto t = FloatTo(value, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    // Steps the runner in frames of `step` until `seconds` have passed.
    void Run(float seconds, float step = 0.01f) {
        // Rounded, not truncated: a quotient that lands just under a whole number would otherwise
        // cost one frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) runner.Update(step, step);
    }

    // Its two update arguments are game time and real time; most tests pass the same step for
    // both.
    TweenRunner runner;
    float value = 0;
    int completes = 0;
    int steps = 0;
};

// ---- start value, easing, delay ------------------------------------------------------------

TEST_F(TweenTest, StartValueIsReadWhenTheRunStartsAndTheDefaultEaseIsOutQuad) {
    // This value must not become the start. Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so a
    // start of 4 leads to 5.5, where a start of 2 would give 5.
    value = 2;
    auto t = FloatTo(value, 6, 1);
    t->OnComplete([&] { ++completes; });
    value = 4;  // changed after creation, before the first update: this is the start
    EXPECT_EQ(t->GetEase(), engine::DefaultEase);
    EXPECT_EQ(engine::DefaultEase, Ease::OutQuad);

    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 4 + 2 * 0.75f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.5f);
    EXPECT_TRUE(t->IsPlaying());

    runner.Update(0.5f, 0.5f);
    // Compared exactly: the last update must deliver the end value itself, not a rounded
    // neighbour.
    EXPECT_EQ(value, 6.0f);
    EXPECT_EQ(completes, 1);
    // Without SetAutoKill(false) a tween leaves the runner once it completes.
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, DelayPostponesTheStartCaptureAndTheRestOfTheFrameGoesIntoTheRun) {
    auto t = LinearTo(10, 1);
    t->SetDelay(0.5f);
    runner.Update(0.3f, 0.3f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t->IsPlaying());
    value = 5;  // moved by someone else during the delay
    // The delay has 0.2 s left, so 0.1 s of this frame goes into the run. Start 5 and end 10 then
    // give 5.5; had the start been read at creation, the result would be 1.
    runner.Update(0.3f, 0.3f);
    EXPECT_NEAR(value, 5 + 5 * 0.1f, 1e-4f);
}

TEST_F(TweenTest, PausedRightAfterCreationWaitsForPlay) {
    auto t = LinearTo(1, 1);
    // Pausing before the first update also holds back the start, so the half second below must not
    // count towards the run.
    t->Pause();
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, UnscaledTweensFollowRealTime) {
    float real = 0;
    auto scaled = LinearTo(1, 1);
    auto unscaled = FloatTo(real, 1, 1);
    unscaled->SetEase(Ease::Linear).SetUnscaled(true);
    // Game time comes first, real time second. Only the tween set to unscaled may move here.
    runner.Update(0.0f, 0.25f);  // the game's time is stopped
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
}

// Each component must move on its own, so the ends mix rising and falling values. Half way, v3
// goes from 1 to 3, 5 and -1 and so stands at 2, 3 and 0.
TEST_F(TweenTest, EveryValueTypeInterpolatesAndEndsExactly) {
    Vec2 v2{0, 0};
    Vec3 v3{1, 1, 1};
    Color c{1, 1, 1, 0};
    auto t2 = runner.To<Vec2>([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -4}, 1);
    auto t3 = runner.To<Vec3>([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{3, 5, -1}, 1);
    auto tc = runner.To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color{0, 0.5f, 1, 1}, 1);
    for (auto* t : {&t2, &t3, &tc}) (*t)->SetEase(Ease::Linear);

    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v2.x, 1);
    EXPECT_FLOAT_EQ(v2.y, -2);
    EXPECT_FLOAT_EQ(v3.x, 2);
    EXPECT_FLOAT_EQ(v3.y, 3);
    EXPECT_FLOAT_EQ(v3.z, 0);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.75f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(v2, (Vec2{2, -4}));
    EXPECT_EQ(v3, (Vec3{3, 5, -1}));
    EXPECT_EQ(c, (Color{0, 0.5f, 1, 1}));
}

// One 5 s frame covers a 0.3 s tween many times over. The ease overshoots on its way, and start +
// (end - start) can round away from 0.7f, so the exact comparison asks for the end value itself.
TEST_F(TweenTest, ALongFrameLandsExactlyOnTheEndValueAndRunsEachActionOnce) {
    value = 0.1f;
    auto t = FloatTo(value, 0.7f, 0.3f);
    t->SetEase(Ease::InOutBack).OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    runner.Update(5, 5);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(steps, 1);
    // A further update must not run the completion a second time.
    runner.Update(5, 5);
    EXPECT_EQ(completes, 1);
}

// The end of 2 is added to the start of 3, so the tween climbs to 5 and stands at 4 half way.
// Taken as an absolute end, it would fall to 2.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    LinearTo(2, 1)->SetRelative();
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 4);
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, OnUpdateRunsAfterEveryUpdateThatMovedIt) {
    int updates = 0;
    float seen = -1;
    auto t = LinearTo(1, 1);
    t->OnUpdate([&] {
        ++updates;
        // Copies the value as the action sees it; matching it with the final value shows that the
        // setter ran before the action.
        seen = value;
    });
    t->SetDelay(0.2f);
    runner.Update(0.1f, 0.1f);  // still waiting
    EXPECT_EQ(updates, 0);
    // The total of 0.3 s passes the 0.2 s delay, so this is the first update that moves the value
    // and counts.
    runner.Update(0.2f, 0.2f);
    runner.Update(0.2f, 0.2f);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(seen, value);
}

TEST_F(TweenTest, CurveGivesTheFractionAlongTheWay) {
    // The card shake: offset over normalised time, swinging to +1, -1 and back to rest.
    const AnimationCurve shake{{0, 0}, {0.3f, 1}, {0.66f, -1}, {1, 0}};
    // The value is start + (end - start) * curve, here 0 + 1 * curve, so it shows the curve's own
    // output. The fraction must not be clamped to 0..1, or the swing to -1 would be lost.
    auto t = FloatTo(value, 1, 1);
    t->SetEase(shake);
    EXPECT_TRUE(t->HasCurve());
    runner.Update(0.3f, 0.3f);
    EXPECT_NEAR(value, 1, 1e-5f);
    runner.Update(0.36f, 0.36f);
    EXPECT_NEAR(value, -1, 1e-5f);
    runner.Update(0.5f, 0.5f);
    // The curve's last key decides where the tween rests: it ends at 0, although the tween's end
    // value is 1.
    EXPECT_EQ(value, 0.0f);
}

// ---- loops ---------------------------------------------------------------------------------

struct LoopCase {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // be unique in the list.
    std::string name;
    int loops;
    LoopType type;
    float probeTime;   // seconds into a run of 1 s cycles from 0 to 1
    float probeValue;  // linear value expected there
    // A yoyo with an even number of cycles ends back at 0 and one with an odd number ends at 1; a
    // restart loop ends at 1 whatever its count.
    float finalValue;
};

// TestWithParam would bring in a second ::testing::Test base beside the one from TweenTest, so
// only the parameter interface is added.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PlaysEveryCycleAndEndsOnTheLastCyclesEnd) {
    const LoopCase& c = GetParam();
    auto t = LinearTo(1, 1);
    t->SetLoops(c.loops, c.type).OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });

    Run(c.probeTime, 0.05f);
    EXPECT_NEAR(value, c.probeValue, 1e-4f);

    // Brings the run to 0.1 s before its end. With three loops that is 1.25 + 1.65 = 2.9 s, when
    // two cycles have ended and the third is still open.
    Run(static_cast<float>(c.loops) - c.probeTime - 0.1f, 0.05f);
    EXPECT_EQ(completes, 0) << "not done before the last cycle ends";
    EXPECT_EQ(steps, c.loops - 1);

    // Longer than the 0.1 s that is left, so it also shows that nothing runs twice past the end.
    // The last cycle counts as a step as well as the completion.
    Run(1, 0.05f);
    EXPECT_EQ(value, c.finalValue);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_P(TweenLoopTest, CompleteJumpsToTheFinalValueWithoutStepActions) {
    const LoopCase& c = GetParam();
    auto t = LinearTo(1, 1);
    // Kept after completion, so that the second Complete below meets a tween that is still active
    // and must refuse because it is already complete.
    t->SetLoops(c.loops, c.type).SetAutoKill(false);
    t->OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    runner.Update(0.4f, 0.4f);

    t->Complete();
    EXPECT_EQ(value, c.finalValue);
    EXPECT_EQ(completes, 1);
    // The cycles jumped over do not report their ends, not even the last one.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());

    t->Complete();
    runner.Update(1, 1);
    EXPECT_EQ(completes, 1) << "a complete tween does not complete again";
    EXPECT_EQ(value, c.finalValue);
}

// At 1.25 s a yoyo is a quarter into its way back, giving 0.75, while a restart loop is a quarter
// into a new run, giving 0.25. At 2.5 s the yoyo is half way through its third cycle, going
// forwards again.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Single", 1, LoopType::Restart, 0.25f, 0.25f, 1},
                                           LoopCase{"YoyoTwiceEndsAtStart", 2, LoopType::Yoyo, 1.25f, 0.75f, 0},
                                           LoopCase{"YoyoThrice", 3, LoopType::Yoyo, 1.25f, 0.75f, 1},
                                           LoopCase{"YoyoFour", 4, LoopType::Yoyo, 2.5f, 0.5f, 0},
                                           LoopCase{"RestartThrice", 3, LoopType::Restart, 1.25f, 0.25f, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilAskedAndThenStopAtTheCycleEnd) {
    auto t = LinearTo(1, 1);
    // A loop count of -1 means endless.
    t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    // These 230 frames end 11 cycles and stop half way through the twelfth. The small float errors
    // of the steps add up, hence the wider tolerance on the value.
    Run(11.5f, 0.05f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(steps, 11);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // With no last cycle there is no final value to jump to, so Complete has to settle for the end
    // of the cycle in progress.
    EXPECT_TRUE(std::isinf(t->TotalDuration()));

    t->Complete();  // the twelfth cycle is on its way back from 1 to 0
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
}

// ---- controls ------------------------------------------------------------------------------

TEST_F(TweenTest, RewindRunsNoActionWhileCompleteRunsItExactlyOnce) {
    auto t = LinearTo(10, 1);
    t->SetAutoKill(false).OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    runner.Update(0.5f, 0.5f);

    // Rewind puts the value back at once, without waiting for an update, and leaves the tween
    // paused.
    t->Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_FALSE(t->IsComplete());
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0.0f) << "rewound tweens stay paused";

    t->Complete();
    t->Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);

    t->Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 1);
    // Neither Rewind nor Complete may run the step action, though the value reached both ends.
    EXPECT_EQ(steps, 0);

    t->Complete();  // a rewound tween can be completed again
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, RestartReplaysFromTheCapturedStartIncludingTheDelay) {
    auto t = LinearTo(10, 1);
    t->SetDelay(0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    // Past the 0.5 s delay and the 1 s run, so the first completion is behind us before the
    // restart.
    Run(1.6f, 0.1f);
    ASSERT_EQ(completes, 1);
    EXPECT_EQ(value, 10.0f);

    value = 3;  // the start value is not read again
    // The captured start of 0 is written straight away and overrides the 3, even though the delay
    // has yet to run.
    t->Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_FALSE(t->IsComplete());
    runner.Update(0.4f, 0.4f);
    EXPECT_EQ(value, 0.0f) << "waiting for the delay again";
    // Together with the 0.4 s before, 0.1 s is left after the delay, which is a tenth of the way
    // to 10.
    runner.Update(0.2f, 0.2f);
    EXPECT_NEAR(value, 1, 1e-4f);
    Run(1, 0.1f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PlayBackwardsFromTheEndReachesTheStartAndRunsOnlyTheStepAction) {
    auto t = LinearTo(10, 1);
    t->SetAutoKill(false).OnComplete([&] { ++completes; });
    runner.Update(1, 1);
    ASSERT_EQ(completes, 1);
    t->PlayForward();
    EXPECT_FALSE(t->IsPlaying()) << "nothing left to play forwards";
    // Set only after the forward run, whose end would have counted as a step too.
    t->OnStepComplete([&] { ++steps; });

    t->PlayBackwards();
    EXPECT_TRUE(t->IsBackwards());
    EXPECT_TRUE(t->IsPlaying());
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // A frame far longer than the 0.75 s left must stop exactly on the start. This runs the step
    // action once and leaves the completion count alone.
    runner.Update(2, 2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());

    // Play keeps the current direction, which is still backwards; only PlayForward below turns the
    // tween round.
    t->Play();  // nothing left to run in this direction
    runner.Update(1, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(value, 0.0f);

    t->PlayForward();
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
}

// The position runs forwards to 0.4 and back to 0.3, which gives 3. This tween keeps the default
// auto-kill, yet arriving at the start must not remove it from the runner.
TEST_F(TweenTest, PlayBackwardsMidwayTurnsRoundWhereItIs) {
    auto t = LinearTo(10, 1);
    t->OnComplete([&] { ++completes; }).OnStepComplete([&] { ++steps; });
    runner.Update(0.4f, 0.4f);
    t->PlayBackwards();
    runner.Update(0.1f, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4f);
    runner.Update(1, 1);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t->IsActive()) << "reaching the start is not a completion";
}

// The tween is already at its start, so there is no way back to travel and no step to report. The
// update only has to stop it.
TEST_F(TweenTest, PlayBackwardsAtTheStartStopsWithoutActions) {
    auto t = LinearTo(10, 1);
    t->SetAutoKill(false).OnStepComplete([&] { ++steps; });
    t->Rewind();
    t->PlayBackwards();
    runner.Update(1, 1);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(value, 0.0f);
}

// Runs the same calls on a tween that is dropped at completion and on one that is kept.
struct KeptCase {
    std::string name;
    bool autoKill;
};

class TweenKeptTest : public TweenTest, public ::testing::WithParamInterface<KeptCase> {};

// The kept tween restarts to 5, turns back to 3 and then returns to 0 without a second completion.
// The dropped one ignores Restart and PlayBackwards and stays at 10. Both still answer that they
// are complete, so IsComplete alone does not tell whether a tween can be replayed.
TEST_P(TweenKeptTest, OnlyATweenKeptAfterCompletionCanBeReplayed) {
    const bool kept = !GetParam().autoKill;
    auto t = LinearTo(10, 1);
    t->SetAutoKill(GetParam().autoKill).OnComplete([&] { ++completes; });
    runner.Update(1, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->IsActive(), kept);
    EXPECT_EQ(t->IsComplete(), true);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(runner.ActiveCount(), kept ? 1u : 0u);

    t->Restart();
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, kept ? 5.0f : 10.0f);
    t->PlayBackwards();
    runner.Update(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(value, kept ? 3.0f : 10.0f);
    runner.Update(1, 1);
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(AfterCompletion, TweenKeptTest,
                         ::testing::Values(KeptCase{"AutoKilled", true}, KeptCase{"Kept", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, KillStopsAtOnceAndKillWithCompleteFinishesFirst) {
    float other = 0;
    auto a = LinearTo(10, 1);
    auto b = FloatTo(other, 4, 1);
    a->OnComplete([&] { ++completes; });
    b->OnComplete([&] { ++completes; });
    runner.Update(0.5f, 0.5f);

    // A plain Kill leaves the value where it is and runs no completion, so the single completion
    // counted below comes from b.
    a->Kill();
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 1u);
    b->Kill(true);
    EXPECT_EQ(other, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);

    // Nothing reaches a killed tween any more.
    const float frozen = value;
    // The handle still owns the object after the kill, so these calls are valid, but none may
    // bring it back into the runner.
    a->Complete();
    a->Restart();
    a->Play();
    a->PlayBackwards();
    runner.Update(1, 1);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
    // Only the address of each int serves as a target; their values are never read.
    int cardA = 0;
    int cardB = 0;
    float other = 0;
    LinearTo(1, 1)->SetTarget(&cardA);
    FloatTo(other, 1, 1)->SetTarget(&cardA);
    auto kept = FloatTo(other, 1, 1);
    kept->SetTarget(&cardB);
    // Returns how many tweens it stopped. Both tweens of cardA go although they animate different
    // floats, and the one on cardB stays although it shares a float with one of them.
    EXPECT_EQ(runner.KillTweensOf(&cardA), 2u);
    EXPECT_EQ(runner.ActiveCount(), 1u);
    EXPECT_TRUE(kept->IsActive());
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(value, 0.0f);
}

// ---- actions that change the runner during Update -----------------------------------------

TEST_F(TweenTest, KillingItselfInsideItsOwnCompletionIsSafe) {
    TweenPtr t = LinearTo(1, 1);
    // The action captures the handle t by reference so that it can drop it from inside. The runner
    // must therefore keep the tween and its running action alive until the action returns.
    t->SetAutoKill(false).OnComplete([&] {
        ++completes;
        t->Kill();
        t.reset();  // even dropping the last outside handle
    });
    runner.Update(1, 1);
    runner.Update(1, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillingOtherTweensFromAnActionDuringUpdateIsSafe) {
    float before = 0;
    float after = 0;
    // Creation order matters: the runner updates in that order, so the killer acts between the
    // other two.
    auto earlier = FloatTo(before, 1, 1);
    auto killer = LinearTo(1, 0.5f);
    auto later = FloatTo(after, 1, 1);
    for (auto* t : {&earlier, &later}) (*t)->SetEase(Ease::Linear);
    killer->OnComplete([&] {
        earlier->Kill();
        later->Kill();
    });
    runner.Update(0.25f, 0.25f);
    // The killer reaches its 0.5 s here. By then earlier has moved to 0.5, while later, still to
    // come in this update, must be skipped and stay at 0.25.
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(before, 0.5f) << "moved before the action killed it";
    EXPECT_FLOAT_EQ(after, 0.25f) << "killed before its turn in that update";
    EXPECT_FALSE(earlier->IsActive());
    EXPECT_FALSE(later->IsActive());
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(before, 0.5f);
    EXPECT_FLOAT_EQ(after, 0.25f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweensMadeByAnActionFirstMoveInTheNextUpdate) {
    float made = 0;
    TweenPtr child;
    LinearTo(1, 0.5f)->OnComplete([&] {
        // Also kills the tween whose action this is. The child made next must escape it, which
        // leaves exactly one active tween.
        runner.KillAll();
        child = FloatTo(made, 1, 1);
        child->SetEase(Ease::Linear);
    });
    runner.Update(0.5f, 0.5f);
    ASSERT_TRUE(child);
    EXPECT_EQ(made, 0.0f);
    EXPECT_EQ(runner.ActiveCount(), 1u) << "KillAll does not reach what is made after it";
    made = 0.5f;  // its start is read in the next update
    // Half of the way from the new start of 0.5 to 1 gives 0.75. A start read when the child was
    // made would give 0.5.
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(made, 0.75f);
}

// The runner may decide on auto-kill only after the completion action has returned, because the
// action can set the tween going again. The third completion does not restart it, and then it is
// dropped.
TEST_F(TweenTest, RestartingFromItsOwnCompletionKeepsAnAutoKilledTweenAlive) {
    auto t = LinearTo(1, 0.5f);
    t->OnComplete([&] {
        if (++completes < 3) t->Restart();
    });
    Run(3, 0.1f);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AStepActionMayReplaceItselfWhileItRuns) {
    std::vector<std::string> log;
    auto t = LinearTo(1, 1);
    // Copied into the action by value and too long for a string's internal buffer, so its text
    // lives on the heap and goes away with the action that owns it.
    const std::string first = "first, long enough to live outside any small buffer";
    t->SetLoops(3, LoopType::Restart).OnStepComplete([&, first] {
        // Replaces the action that is executing. The old one must stay alive until it returns, or
        // the captured string would be gone when the next line pushes it.
        t->OnStepComplete([&] { log.push_back("second"); });
        log.push_back(first);  // the replaced action is still running here
    });
    // Three cycles: the first logs through the original action, the other two through its
    // replacement.
    Run(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{first, "second", "second"}));
}

// ---- the card's own animations -------------------------------------------------------------

TEST_F(TweenTest, CardLiftAndDropReplayTheSameTweens) {
    float scale = 1;
    float glowAlpha = 0;
    bool glowOn = true;
    int dropped = 0;
    auto select = FloatTo(scale, 1.2f, 0.1f);
    // Both tweens are kept, because the drop plays the very same objects backwards.
    select->SetAutoKill(false);
    auto glow = FloatTo(glowAlpha, 1, 0.1f);
    glow->SetAutoKill(false);
    Run(0.2f);
    EXPECT_EQ(scale, 1.2f);
    EXPECT_EQ(glowAlpha, 1.0f);

    // Release: the drop's end action rides on the scale's way back.
    select->OnStepComplete([&] { ++dropped; });
    select->PlayBackwards();
    glow->OnStepComplete([&] { glowOn = false; });
    glow->PlayBackwards();
    // Half of the 0.1 s way back, so the drop must still be running.
    runner.Update(0.05f, 0.05f);
    EXPECT_TRUE(select->IsPlaying());
    Run(0.2f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(glowAlpha, 0.0f);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(glowOn);

    // Lift again: the old end action is cleared and the same tween runs forwards.
    select->OnStepComplete(nullptr);
    select->Restart();
    Run(0.2f);
    EXPECT_EQ(scale, 1.2f);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(runner.ActiveCount(), 2u);
}

TEST_F(TweenTest, CardFlipIsEdgeOnAfterTheDelayAndOneCycle) {
    float xScale = 1;
    const float rotate = 0.2f;
    const float delay = 0.1f;
    auto flip = FloatTo(xScale, 0, rotate);
    // The first cycle narrows the card to 0 and the second widens it again. The delay is waited
    // out once, before the first cycle, so the whole flip takes 0.1 + 2 * 0.2 = 0.5 s.
    flip->SetLoops(2, LoopType::Yoyo).SetAutoKill(false).SetDelay(delay);
    // Stops at the turning point between the two cycles, where the card is seen edge on and its
    // face could be swapped.
    Run(delay + rotate, 0.01f);
    EXPECT_NEAR(xScale, 0, 1e-3f);
    Run(rotate, 0.01f);
    EXPECT_EQ(xScale, 1.0f);
    EXPECT_TRUE(flip->IsComplete());
    EXPECT_TRUE(flip->IsActive());
}

// ---- easing --------------------------------------------------------------------------------

struct NamedEase {
    Ease ease;
    // Used as the test name suffix, so each entry needs its own name made of letters, digits and
    // underscores.
    const char* name;
};
// The endpoint test covers just the eases listed here, so a new ease needs its own entry.
const NamedEase AllEases[] = {{Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
                              {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
                              {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
                              {Ease::InOutCubic, "InOutCubic"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
                              {Ease::InOutBack, "InOutBack"}, {Ease::OutBounce, "OutBounce"}};

class EaseEndpointTest : public ::testing::TestWithParam<NamedEase> {};

// The back eases leave the range 0..1 on their way, yet they too must meet both ends.
TEST_P(EaseEndpointTest, MapsZeroToZeroAndOneToOne) {
    EXPECT_NEAR(engine::EvaluateEase(GetParam().ease, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::EvaluateEase(GetParam().ease, 1), 1, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Every, EaseEndpointTest, ::testing::ValuesIn(AllEases),
                         [](const auto& info) { return std::string(info.param.name); });

// One sample of an ease: the output expected at time t.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, ShapesMatchTheirFormulasInside) {
    // The sine eases turn through a quarter circle, so half time falls on cos(45 degrees), about
    // 0.7071. InSine gives 1 - 0.7071 = 0.2929 there.
    const float quarterCos = std::cos(std::numbers::pi_v<float> / 4);
    // Quad, cubic and back in-out eases are sampled in both halves, since each half has its own
    // formula: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 early and 1 - 0.125 = 0.875 late. The two
    // bounce points fall into different arcs of the curve.
    const std::vector<EasePoint> points = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 1 - quarterCos},
        {Ease::OutSine, 0.5f, quarterCos},    {Ease::InOutSine, 0.25f, (1 - quarterCos) / 2},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const EasePoint& p : points) {
        // All points share one test and a failed EXPECT does not stop the loop, so the message has
        // to say which ease and time went wrong.
        EXPECT_NEAR(engine::EvaluateEase(p.ease, p.t), p.expected, 1e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
    }
}

}  // namespace
