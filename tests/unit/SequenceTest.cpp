// Sequences: tweens and actions placed on one timeline, played, completed, rewound and looped
// together; actions run once each, in time order, however long the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Sequence.h"
#include "platform/scene/Tween.h"
#include "platform/scene/TweenRunner.h"

using engine::Ease;
using engine::LoopType;
using engine::SequencePtr;
using engine::TweenPtr;
using engine::TweenRunner;

namespace {

// Shared setup: one runner driven by hand, two values to move and a log of the actions that ran.
// Time passes only through Update, so the tests can choose any frame length.
class SequenceTest : public ::testing::Test {
protected:
    // Both lambdas hold the target by reference, so it must last as long as the runner may still
    // drive the tween. With linear easing the expected values are plain proportions.
    TweenPtr Linear(float& target, float end, float duration) {
        auto t = runner.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    void Run(float seconds, float step) {
        // Rounded and not cut off, since a float division such as 1.25 / 0.05 may land just below
        // the whole number and lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) runner.Update(step, step);
    }
    // Returns an action that writes the text later; the text is copied into it, so the argument
    // may be a temporary.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenRunner runner;
    float a = 0;
    float b = 0;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, InsertedTweensRunAtTheirTimes) {
    b = -1;
    SequencePtr seq = runner.CreateSequence();
    // The second tween ends at 0.5 + 0.5 = 1, together with the first, so the sequence lasts 1 and
    // not 1.5.
    seq->Insert(0, Linear(a, 1, 1)).Insert(0.5f, Linear(b, 10, 0.5f)).OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1);
    EXPECT_EQ(runner.ActiveCount(), 1u) << "the tweens belong to the sequence now";

    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, -1.0f) << "not touched before its time";
    b = 2;  // its start is read when its time comes
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    // At 0.75 the second tween is halfway from 2 to 10, which is 6. Had it read its start when it
    // was made, from -1, this would be 4.5.
    EXPECT_FLOAT_EQ(b, 6);
    runner.Update(0.25f, 0.25f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    // Without SetAutoKill(false) a sequence is dropped when it completes.
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, AppendFollowsTheEndJoinStartsWithTheLastAndDelaysShift) {
    float c = 0;
    SequencePtr seq = runner.CreateSequence();
    auto delayed = Linear(c, 1, 0.5f);
    delayed->SetDelay(0.25f);
    seq->Append(Linear(a, 1, 1)).Join(Linear(b, 1, 0.5f)).Append(Linear(a, 3, 1)).Append(delayed);
    // a runs from 0 to 1 with b beside it from 0 to 0.5, a runs again from 1 to 2, and the last
    // tween waits 0.25 and runs 0.5, which ends at 2.75.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.75f);

    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    // The time is now 1.5, halfway through the second move from 1 to 3.
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(a, 2) << "the second move of a starts from where the first ended";
    runner.Update(0.75f, 0.75f);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(c, 0.0f) << "still inside its own delay";
    // At 2.5 the delayed tween, which began at 2.25, has done 0.25 of its 0.5 seconds.
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(SequenceTest, IntervalsMoveTheEndAndCallbacksWaitForIt) {
    SequencePtr seq = runner.CreateSequence();
    seq->Append(Linear(a, 1, 1)).AppendInterval(0.5f).AppendCallback(Note("after pause"));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    // Stops just short of 1.5: the tween is over, but the interval still holds the callback back.
    runner.Update(1.4f, 1.4f);
    EXPECT_TRUE(log.empty());
    runner.Update(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"after pause"}));
}

// Actions and completions along one timeline, in the order their times come.
void BuildOrdered(TweenRunner& runner, const SequencePtr& seq, float& a, float& b,
                  const std::function<std::function<void()>(std::string)>& note) {
    // The pieces are added out of time order on purpose, so the order of the calls cannot pass for
    // the order of the timeline. early runs from 0.1 to 0.4, which puts "b done" between the
    // actions at 0.2 and 0.7.
    auto main = runner.To<float>([&a] { return a; }, [&a](float v) { a = v; }, 1, 1);
    auto early = runner.To<float>([&b] { return b; }, [&b](float v) { b = v; }, 1, 0.3f);
    main->OnComplete(note("a done"));
    early->OnComplete(note("b done"));
    seq->InsertCallback(0.7f, note("at 0.7"))
        .Append(main)
        .AppendCallback(note("at end"))
        .InsertCallback(0.2f, note("at 0.2"))
        .Insert(0.1f, early)
        .InsertCallback(0, note("at 0"))
        .OnComplete(note("sequence done"));
}

// "a done" and "at end" fall on the same moment; the tween's own completion comes first, and the
// sequence's comes last of all.
const std::vector<std::string> OrderedLog = {"at 0", "at 0.2", "b done", "at 0.7", "a done", "at end", "sequence done"};

// SequenceTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SequenceOrderTest : public SequenceTest, public ::testing::WithParamInterface<float> {};

TEST_P(SequenceOrderTest, CallbacksRunOnceEachInTimeOrder) {
    SequencePtr seq = runner.CreateSequence();
    BuildOrdered(runner, seq, a, b, [this](std::string s) { return Note(std::move(s)); });
    Run(1.2f, GetParam());
    // Carries the sequence past its end whatever the frame length was, and would expose an action
    // that runs twice.
    runner.Update(5, 5);
    EXPECT_EQ(log, OrderedLog);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

// A 10 ms frame meets the actions nearly one by one, while a 1.2 s frame crosses several at once
// and still has to sort them. The names are whole milliseconds because gtest allows no dot in
// them.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceOrderTest, ::testing::Values(0.01f, 0.15f, 0.4f, 1.2f),
                         [](const auto& info) { return std::to_string(std::lround(info.param * 1000)) + "ms"; });

TEST_F(SequenceTest, CompleteRunsEveryRemainingActionInOrderOnce) {
    SequencePtr seq = runner.CreateSequence();
    BuildOrdered(runner, seq, a, b, [this](std::string s) { return Note(std::move(s)); });
    // At 0.3 early is still running, so its completion is among the five entries left for Complete
    // to add.
    runner.Update(0.3f, 0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.2"}));

    seq->Complete();
    // A second Complete must add nothing to the log.
    seq->Complete();
    runner.Update(1, 1);
    EXPECT_EQ(log, OrderedLog);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, CompleteBeforeItEverRanStillFinishesEveryChild) {
    a = 5;
    SequencePtr seq = runner.CreateSequence();
    // Nothing has been updated and the delay of 3 has not passed, yet Complete brings both
    // children to their end values.
    seq->Append(Linear(a, 1, 1)).Append(Linear(b, 2, 1)).SetDelay(3);
    seq->Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
}

TEST_F(SequenceTest, RewindRunsNothingAndTheReplayRunsEveryActionAgain) {
    SequencePtr seq = runner.CreateSequence();
    auto first = Linear(a, 1, 0.5f);
    // Kept after completion, because Rewind and Play below need the sequence and its children
    // alive.
    seq->Append(first).AppendCallback(Note("middle")).Append(Linear(b, 2, 0.5f)).SetAutoKill(false);
    seq->OnComplete(Note("done"));
    runner.Update(2, 2);
    ASSERT_EQ(log, (std::vector<std::string>{"middle", "done"}));
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(first->IsActive()) << "a child lives as long as its sequence";

    // Puts both values back to where their tweens began and clears the children's completed state
    // without running an action.
    seq->Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(first->IsComplete());
    EXPECT_EQ(log.size(), 2u);
    runner.Update(1, 1);
    EXPECT_EQ(a, 0.0f) << "a rewound sequence waits";

    seq->Play();
    // At 0.75 the first tween and "middle" are past, and b is halfway from 0 to 2.
    runner.Update(0.75f, 0.75f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1);
    runner.Update(0.25f, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "done", "middle", "done"}));
}

TEST_F(SequenceTest, RestartReplaysFromTheStartAfterTheDelay) {
    SequencePtr seq = runner.CreateSequence();
    seq->InsertCallback(0, Note("start")).Append(Linear(a, 1, 1)).SetDelay(0.5f).SetAutoKill(false);
    runner.Update(0.25f, 0.25f);
    EXPECT_TRUE(log.empty());
    // With the 0.25 before it this makes 1.75, enough for the delay of 0.5 and the second of
    // movement.
    Run(1.5f, 0.25f);
    ASSERT_EQ(a, 1.0f);

    seq->Restart();
    EXPECT_EQ(a, 0.0f);
    runner.Update(0.4f, 0.4f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(log.size(), 1u);
    // The delay counts again after Restart: 0.4 + 0.2 - 0.5 leaves 0.1 on the timeline.
    runner.Update(0.2f, 0.2f);
    EXPECT_NEAR(a, 0.1f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

// One way of looping, with the value a must end on and the log that two loops must leave.
struct SequenceLoopCase {
    std::string name;
    LoopType type;
    float finalA;
    std::vector<std::string> log;
};

class SequenceLoopTest : public SequenceTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, TwoLoopsReplayTheTimeline) {
    const SequenceLoopCase& c = GetParam();
    SequencePtr seq = runner.CreateSequence();
    seq->Append(Linear(a, 1, 1)).InsertCallback(0.5f, Note("half")).SetLoops(2, c.type);
    seq->OnStepComplete(Note("step")).OnComplete(Note("done"));
    Run(1.25f, 0.05f);
    // A quarter into the second loop: Restart begins again at 0 and stands at 0.25, Yoyo runs back
    // from 1 and stands at 0.75.
    EXPECT_NEAR(a, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-4f);
    // The total of 2.25 is past both loops, so a rests at 1 for Restart and back at 0 for Yoyo.
    Run(1, 0.05f);
    EXPECT_EQ(a, c.finalA);
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SequenceLoopTest,
    ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, 1, {"half", "step", "half", "step", "done"}},
                      // Actions run on the way forwards only.
                      SequenceLoopCase{"Yoyo", LoopType::Yoyo, 0, {"half", "step", "step", "done"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnActionStopsEverythingAfterIt) {
    SequencePtr seq = runner.CreateSequence();
    auto move = Linear(a, 1, 1);
    // Holds seq by reference, so the local must still exist when the action runs.
    seq->Append(move).InsertCallback(0.5f, [&] {
        log.push_back("kill");
        seq->Kill();
    });
    seq->AppendCallback(Note("never"));
    // One frame covers the whole timeline, yet a stops at 0.5: the tweens are brought up to an
    // action's time before it runs, and the kill ends the rest of the frame.
    runner.Update(3, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

// Complete is called while the sequence is in the middle of its own update. The remaining action
// and the completion must run once, neither again when that update goes on nor in the next one.
TEST_F(SequenceTest, CompletingFromInsideAnActionFinishesTheRestOnce) {
    SequencePtr seq = runner.CreateSequence();
    seq->InsertCallback(0.1f, [&] {
        log.push_back("skip");
        seq->Complete();
    });
    seq->Append(Linear(a, 1, 1)).AppendCallback(Note("end")).OnComplete(Note("done"));
    runner.Update(0.2f, 0.2f);
    runner.Update(1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"skip", "end", "done"}));
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ChildrenAreDrivenOnlyByTheirSequence) {
    SequencePtr seq = runner.CreateSequence();
    auto child = Linear(a, 1, 1);
    seq->Append(child);
    child->Pause();
    child->Complete();
    EXPECT_EQ(a, 0.0f) << "controls of a tween inside a sequence are ignored";
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_TRUE(child->IsPlaying());

    SequencePtr other = runner.CreateSequence();
    // A tween belongs to one sequence only, so this Append is ignored and the other sequence stays
    // empty.
    other->Append(child);  // already taken
    EXPECT_TRUE(other->Empty());
}

TEST_F(SequenceTest, KillTweensOfAChildsTargetKillsItsSequence) {
    int card = 0;
    SequencePtr seq = runner.CreateSequence();
    auto child = Linear(a, 1, 1);
    child->SetTarget(&card);
    seq->Append(Linear(b, 1, 1)).Join(child);
    // Only the child carries the target, but a sequence cannot go on without one of its parts, so
    // all of it is killed. b, which has another target, is never moved.
    EXPECT_EQ(runner.KillTweensOf(&card), 1u);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(child->IsActive());
    runner.Update(0.5f, 0.5f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, SlotGlowIsReplayedByRewindAndPlayWithANewCompletion) {
    // Grows at once and fades from a third of the way, kept so that it can be replayed.
    float scale = 1;
    float alpha = 1;
    const float d = 0.6f;
    SequencePtr glow = runner.CreateSequence();
    // The scale runs from 0 to 0.6 and the fade from 0.2 to 0.6.
    glow->Insert(0, Linear(scale, 1.5f, d)).Insert(d / 3, Linear(alpha, 0, d - d / 3)).SetAutoKill(false);

    glow->OnComplete(Note("first"));
    glow->Rewind();
    glow->Play();
    Run(1, 0.1f);
    EXPECT_EQ(scale, 1.5f);
    EXPECT_EQ(alpha, 0.0f);

    // Replaces the earlier completion and does not add to it: the replay logs "second" alone.
    glow->OnComplete(Note("second"));
    glow->Rewind();
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(alpha, 1.0f);
    glow->Play();
    // Halfway through, the scale is 1 + 0.5 * 0.5 = 1.25; the fade has done 0.1 of its 0.4
    // seconds, which leaves 0.75.
    runner.Update(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    Run(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
