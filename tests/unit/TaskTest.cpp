// Frame tasks: when they run, what they wait for, and that they never outlive their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FrameTaskExtension.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {
// Starts coroutine tasks on a bare component, steps the scene a known number of frames of 1/60
// second and checks how far each task has got. The tasks report through references to locals of
// the test, so a frame must not be stepped once those are gone. The scene's Step is the sole
// clock: waits in game time, real time and fixed steps are all measured in frames counted by hand.
// Other tests end a task by its handle, its component or its object and check that it stays ended.
constexpr float Frame = 1.0f / 60.0f;

struct Host : Component {};

Task Record(std::vector<std::string>& log) {
    log.push_back("started");
    co_await NextFrame{};
    log.push_back("next frame");
}

Task Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

struct TaskFixture : ::testing::Test {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Frame);
    }
};
}  // namespace

TEST_F(TaskFixture, RunsAtOnceUpToFirstWaitBeforeTheCallerGoesOn) {
    std::vector<std::string> log;
    host.StartTask(Record(log));
    log.push_back("caller");
    EXPECT_EQ(log, (std::vector<std::string>{"started", "caller"}));
    Frames(1);
    EXPECT_EQ(log.back(), "next frame");
}

TEST_F(TaskFixture, TaskStartedInsideAFrameWaitsForTheNextFrame) {
    struct Starter : Component {
        std::vector<std::string>* log = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            // Set before the task starts, so that the second frame does not start another, which
            // would make the log longer than two.
            done = true;
            StartTask(Record(*log));
        }
    };
    std::vector<std::string> log;
    auto& starter = scene.CreateObject("starter").AddComponent<Starter>();
    starter.log = &log;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    Frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TaskFixture, StoppedTaskNeverResumes) {
    int steps = 0;
    TaskHandle h = host.StartTask(Forever(steps));
    Frames(3);
    // One step when the task was started, before a frame ran, and one for each of the 3 frames.
    EXPECT_EQ(steps, 4);
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    Frames(5);
    EXPECT_EQ(steps, 4);
}

TEST_F(TaskFixture, TaskEndsWithItsComponentAndWithDeactivation) {
    int a = 0, b = 0;
    auto& other = scene.CreateObject("other");
    auto& otherHost = other.AddComponent<Host>();
    TaskHandle ha = host.StartTask(Forever(a));
    TaskHandle hb = otherHost.StartTask(Forever(b));
    host.Object().SetActive(false);
    scene.Destroy(other);
    Frames(3);
    // Both tasks had their first step at the start, but were ended before a frame could resume
    // them.
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_FALSE(host.StartTask(Forever(a)));  // an inactive object starts nothing
}

namespace {
Task WaitThenMark(float seconds, bool real, bool& done) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    done = true;
}
}  // namespace

TEST_F(TaskFixture, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    bool game = false, real = false;
    scene.Time().timeScale = 0;
    host.StartTask(WaitThenMark(0.1f, false, game));
    host.StartTask(WaitThenMark(0.1f, true, real));
    // 5 / 60 is about 0.083, short of 0.1; the sixth frame reaches it.
    Frames(5);
    EXPECT_FALSE(real);
    Frames(1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    scene.Time().timeScale = 1;
    // The frames at scale 0 added nothing to the game wait, so it needs a full 6 frames from here.
    Frames(6);
    EXPECT_TRUE(game);
}

TEST_F(TaskFixture, SecondsWaitEndsOnTheFrameThatReachesIt) {
    bool done = false;
    host.StartTask(WaitThenMark(0.15f, false, done));
    Frames(8);
    EXPECT_FALSE(done);
    Frames(1);  // 9 / 60 = 0.15
    EXPECT_TRUE(done);
}

namespace {
Task WaitCondition(const bool& flag, int& resumed) {
    // The condition reads the caller's flag by reference, so a change made between frames is seen
    // at the next poll.
    co_await WaitUntil{[&] { return flag; }};
    ++resumed;
}
Task FixedSteps(Scene& scene, std::vector<long long>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFixedUpdate{};
        frames.push_back(scene.Time().frameCount);
    }
}
Task EndOfFrameMark(std::vector<std::string>& log) {
    co_await EndOfFrame{};
    log.push_back("end of frame");
}
Task Child(int& progress) {
    co_await NextFrame{};
    co_await NextFrame{};
    progress = 1;
}
Task Parent(Component& owner, int& progress, bool& parentDone) {
    co_await owner.StartTask(Child(progress));
    EXPECT_EQ(progress, 1);
    parentDone = true;
}
}  // namespace

TEST_F(TaskFixture, ConditionIsPolledEveryFrame) {
    bool flag = false;
    int resumed = 0;
    host.StartTask(WaitCondition(flag, resumed));
    Frames(3);
    EXPECT_EQ(resumed, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(TaskFixture, FixedUpdateWaitsStepAtFiftyHertz) {
    std::vector<long long> frames;
    host.StartTask(FixedSteps(scene, frames, 5));
    Frames(6);  // 0.1 s: five fixed steps of 0.02 s
    EXPECT_EQ(frames.size(), 5u);
    // After 5 frames 0.083 s has passed, enough for 4 steps; the fifth falls due in frame 6.
    EXPECT_EQ(frames.back(), 6);
}

TEST_F(TaskFixture, EndOfFrameRunsAfterDrawing) {
    std::vector<std::string> log;
    scene.renderHook = [&] { log.push_back("draw"); };
    host.StartTask(EndOfFrameMark(log));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"draw", "end of frame"}));
}

TEST_F(TaskFixture, AwaitingAnotherTaskResumesWhenItEnds) {
    int progress = 0;
    bool parentDone = false;
    host.StartTask(Parent(host, progress, parentDone));
    Frames(1);
    EXPECT_FALSE(parentDone);
    // The child's second wait ends in this frame, and the parent goes on in the same one, not a
    // frame later.
    Frames(1);
    EXPECT_TRUE(parentDone);
}

TEST_F(TaskFixture, WaitingForAStoppedTaskNeverResumes) {
    int progress = 0;
    bool parentDone = false;
    auto& childOwner = scene.CreateObject("child owner").AddComponent<Host>();
    struct Waiter {
        static Task Run(TaskHandle child, bool& done) {
            co_await child;
            done = true;
        }
    };
    TaskHandle child = childOwner.StartTask(Child(progress));
    TaskHandle parent = host.StartTask(Waiter::Run(child, parentDone));
    scene.Destroy(childOwner.Object());
    Frames(5);
    EXPECT_FALSE(child.IsRunning());
    EXPECT_FALSE(parentDone);
    // Being stopped is not the same as ending: the parent stays suspended and still counts as
    // running.
    EXPECT_TRUE(parent.IsRunning());
}

TEST_F(TaskFixture, ExecuteAfterTimeUsesRealTimeAndDiesWithItsOwner) {
    int calls = 0;
    scene.Time().timeScale = 0;
    FrameTaskExtension::ExecuteAfterTime(host, 0.05f, [&] { ++calls; });
    // 3 / 60 reaches 0.05 although the time scale is 0.
    Frames(3);
    EXPECT_EQ(calls, 1);

    auto& doomed = scene.CreateObject("doomed").AddComponent<Host>();
    FrameTaskExtension::ExecuteAfterTime(doomed, 0.05f, [&] { ++calls; });
    scene.Destroy(doomed.Object());
    // 5 frames go past the 0.05 s wait, so calls staying at 1 shows that the callback was dropped
    // with its owner.
    Frames(5);
    EXPECT_EQ(calls, 1);
}
