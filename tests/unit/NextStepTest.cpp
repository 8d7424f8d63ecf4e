// When the scene next needs a step: what a loop that waits for events instead of stepping asks
// before it waits. Every timer must say when it falls due, and whatever cannot say keeps the loop
// stepping; a wait counts in full as game time, so that nothing falls behind after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StepDue.h"
#include "platform/scene/TweenRunner.h"
#include "platform/system/Screen.h"
#include "ui/OrientationHandler.h"

using namespace engine;

namespace {
constexpr float Frame = 1.0f / 60.0f;

struct Host : Component {};

// An Update of its own that cannot say when it next has work.
struct Spinner : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// An Update of its own that only follows state.
struct Follower : Component {
    void Update() override {}
    double NextStepIn() const override { return NothingDue; }
};

Task WaitGame(float seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

Task WaitReal(float seconds, bool& done) {
    co_await WaitRealSeconds{seconds};
    done = true;
}

Task EveryFrame() {
    for (;;) co_await NextFrame{};
}

Task Until(const bool& flag) { co_await WaitUntil{[&flag] { return flag; }}; }

struct NextStepFixture : ::testing::Test {
    Scene scene;
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    float value = 0;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(Frame);
    }
    TweenPtr Tween(float duration) {
        return scene.Tweens().To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
    }
};
}  // namespace

TEST_F(NextStepFixture, AQuietSceneHasNothingDue) {
    scene.CreateObject("follower").AddComponent<Follower>();
    Frames(2);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
}

TEST_F(NextStepFixture, WaitingTasksAreDueWhenTheirWaitEnds) {
    bool gameDone = false, realDone = false;
    host.StartTask(WaitGame(2.0f, gameDone));
    host.StartTask(WaitReal(3.0f, realDone));
    Frames(30);
    EXPECT_NEAR(scene.NextStepIn(), 1.5, 1e-3);
    // Game seconds go by at the time scale: half speed, twice as long.
    scene.Time().timeScale = 0.5f;
    EXPECT_NEAR(scene.NextStepIn(), 2.5, 1e-3);
    // Stopped game time leaves the real wait alone.
    scene.Time().timeScale = 0;
    EXPECT_NEAR(scene.NextStepIn(), 2.5, 1e-3);
}

TEST_F(NextStepFixture, TasksThatLookEveryFrameNeedTheNextFrame) {
    const std::vector<std::pair<std::string, std::function<Task()>>> cases = {
        {"next frame", [] { return EveryFrame(); }},
        {"condition", [] {
             static const bool never = false;
             return Until(never);
         }},
    };
    for (const auto& [name, make] : cases) {
        Scene own;
        Host& owner = own.CreateObject("host").AddComponent<Host>();
        owner.StartTask(make());
        own.Step(Frame);
        EXPECT_EQ(own.NextStepIn(), StepNow) << name;
    }
}

TEST_F(NextStepFixture, TweensAreDueAtOnceWhilePlayingAndWhenTheirDelayEnds) {
    TweenPtr later = Tween(1.0f);
    later->SetDelay(2.0f);
    Frames(6);
    EXPECT_NEAR(scene.NextStepIn(), 1.9, 1e-3);
    later->Pause();
    EXPECT_EQ(scene.NextStepIn(), NothingDue) << "a paused tween waits for whoever plays it";
    TweenPtr now = Tween(1.0f);
    EXPECT_EQ(scene.NextStepIn(), StepNow);
    now->Kill();
    later->Kill();
    Frames(1);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
}

TEST_F(NextStepFixture, AComponentWithItsOwnUpdateSaysOrKeepsTheLoopStepping) {
    Spinner& spinner = scene.CreateObject("spinner").AddComponent<Spinner>();
    Frames(3);
    EXPECT_EQ(scene.NextStepIn(), StepNow) << "an Update that cannot say counts as every frame";
    spinner.SetEnabled(false);
    EXPECT_EQ(scene.NextStepIn(), NothingDue) << "a switched-off component gets no Update";
    spinner.SetEnabled(true);
    EXPECT_EQ(scene.NextStepIn(), StepNow);
    spinner.Object().SetActive(false);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
}

TEST_F(NextStepFixture, AComponentNotStartedYetNeedsTheNextFrame) {
    scene.CreateObject("late").AddComponent<Follower>();
    EXPECT_EQ(scene.NextStepIn(), StepNow);
    // Until its first fixed step shows that FixedUpdate is not its own either.
    Frames(2);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
}

TEST_F(NextStepFixture, AParticleSystemIsDueWhileAlive) {
    ParticleSystem& particles = scene.CreateObject("particles").AddComponent<ParticleSystem>();
    Frames(2);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
    particles.Emit(3);
    EXPECT_EQ(scene.NextStepIn(), StepNow);
    particles.Stop(true);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
}

// The loop waits as long as the scene says, then steps once with the whole wait: a stall is cut
// to a third of a second of game time, a wait is not, or a game-time task waiting five seconds
// would fall behind the real ones and take many more wake-ups.
TEST_F(NextStepFixture, AWaitCountsInFullAsGameTime) {
    bool gameDone = false, realDone = false;
    host.StartTask(WaitGame(5.0f, gameDone));
    host.StartTask(WaitReal(5.0f, realDone));
    Frames(2);
    int wakes = 0;
    while (!(gameDone && realDone) && wakes < 10) {
        const auto wait = static_cast<float>(scene.NextStepIn());
        ASSERT_GT(wait, 0.0f);
        scene.Step(wait, wait);
        ++wakes;
    }
    EXPECT_TRUE(gameDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(wakes, 1);
    EXPECT_NEAR(scene.Time().time, scene.Time().realTime, 1e-4);
    // A stall of the same length still counts as a third of a second.
    const double before = scene.Time().time;
    scene.Step(5.0f);
    EXPECT_NEAR(scene.Time().time - before, scene.Time().maximumDeltaTime, 1e-4);
}

// The resolution watcher looks every 50 ms of real time in the step that reaches it. A size
// changes only as a frame begins, so at rest it has nothing to look for; once the size differs
// from the one it told, its next look is due.
TEST_F(NextStepFixture, TheResolutionWatcherIsDueOnlyWhileASizeIsUntold) {
    const engine::Vec2 before = Screen::Size();
    auto& watcher = scene.CreateObject("orientation").AddComponent<klondike::OrientationHandler>();
    int told = 0;
    klondike::OrientationHandler::OnResolutionChange.Subscribe([&told] { ++told; }, this);
    Frames(2);
    klondike::OrientationHandler::Init();
    Frames(10);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
    Screen::SetSize(static_cast<int>(before.y) + 10, static_cast<int>(before.x) + 10);
    const double due = scene.NextStepIn();
    EXPECT_LE(due, klondike::OrientationHandler::CheckDelay + 1e-6);
    scene.Step(static_cast<float>(due) + 1e-3f, static_cast<float>(due) + 1e-3f);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(scene.NextStepIn(), NothingDue);
    klondike::OrientationHandler::OnResolutionChange.UnsubscribeOwner(this);
    scene.Destroy(watcher.Object());
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}
