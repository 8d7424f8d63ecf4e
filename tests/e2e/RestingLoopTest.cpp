// The window's own frame loop, on an X display of its own (Xvfb; skipped without it). With nothing
// moving it waits for the next event or for the moment the scene next has something to do,
// instead of stepping; yet a timed wait still ends on time, a task that goes frame by frame is
// not held up, game time keeps up with real time, and an animation a key starts is drawn from
// the next frame. The deadlines are generous: a missed wake-up would be late by up to the loop's
// longest wait (a second).
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/AppOptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/input/Touches.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TweenRunner.h"
#include "platform/system/Application.h"

namespace e2e {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// An Xvfb server of the test's own, stopped with the test.
class VirtualDisplay {
public:
    // The display's name (":N"), empty when it did not start.
    std::string Start() {
        int fds[2];
        if (::pipe(fds) != 0) return "";
        _pid = ::fork();
        if (_pid == 0) {
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        return number.empty() ? "" : ":" + number;
    }
    ~VirtualDisplay() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }

private:
    pid_t _pid = -1;
};

// Plays the test's timeline in the scene and notes when each part ended, in seconds since the
// timeline began.
struct Timeline : engine::Component {
    static constexpr float GameWait = 1.1f, RealWait = 0.7f, TweenSeconds = 0.3f;
    static constexpr int FrameByFrame = 30;

    engine::DesktopApp* app = nullptr;
    engine::GameObject* moved = nullptr;
    double begun = 0, gameWaitEnded = 0, framesEnded = 0, realWaitEnded = 0;
    std::atomic<double> keyPushed = 0;  // written by the key's thread
    double keyHeard = 0, tweenEnded = 0;
    long long stepsInGameWait = 0, drawnAtKey = 0, drawnInTween = 0;
    double gameTimeBehind = 0;
    std::thread keyPresser;

    void Start() override {
        engine::Input::onKey.Subscribe([this](const std::string&) { OnKey(); }, this);
        StartTask(Play());
    }
    void OnDestroy() override {
        engine::Input::onKey.UnsubscribeOwner(this);
        if (keyPresser.joinable()) keyPresser.join();
    }

    engine::Task Play() {
        // Let the first frames settle, so that the loop may rest from here on.
        co_await engine::WaitRealSeconds{0.3f};
        begun = Now();
        const long long steps = app->FramesRun();
        const double gameStart = Time().time, realStart = Time().realTime;
        co_await engine::WaitSeconds{GameWait};
        gameWaitEnded = Now() - begun;
        stepsInGameWait = app->FramesRun() - steps;
        gameTimeBehind = (Time().realTime - realStart) - (Time().time - gameStart);
        for (int i = 0; i < FrameByFrame; ++i) co_await engine::NextFrame{};
        framesEnded = Now() - begun;
        co_await engine::WaitRealSeconds{RealWait};
        realWaitEnded = Now() - begun;
        // A key from outside while the loop rests, as a person's would come.
        co_await engine::WaitRealSeconds{0.2f};
        keyPresser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            keyPushed = Now() - begun;
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_a;
            key.key.keysym.scancode = SDL_SCANCODE_A;
            SDL_PushEvent(&key);
        });
        co_await engine::WaitRealSeconds{2.5f};
        engine::Application::Quit();
    }

    void OnKey() {
        if (keyHeard > 0) return;
        keyHeard = Now() - begun;
        drawnAtKey = app->FramesDrawn();
        engine::GameObject* object = moved;
        GetScene()
            .Tweens()
            .To<float>([object] { return object->LocalPosition().x; },
                       [object](float x) { object->SetLocalPosition({x, 0, 0}); }, 3.0f, TweenSeconds)
            ->OnComplete([this] {
                tweenEnded = Now() - begun;
                drawnInTween = app->FramesDrawn() - drawnAtKey;
            });
    }
};

class RestingLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
        const std::string display = _display.Start();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    VirtualDisplay _display;
};

engine::TexturePtr Square() {
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = 4;
    for (int i = 0; i < 16; ++i) t->pixels.insert(t->pixels.end(), {200, 40, 40, 255});
    return t;
}

}  // namespace

TEST_F(RestingLoopTest, WaitsEndOnTimeAndAKeysAnimationIsDrawnAtOnce) {
    engine::AppOptions options;
    options.width = 320;
    options.height = 240;
    options.title = "resting loop";
    engine::DesktopApp app(options);
    ASSERT_EQ(app.Open(), 0);
    ASSERT_FALSE(app.Headless());
    engine::Scene scene;
    auto& eye = scene.CreateObject("camera");
    eye.SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    auto& square = scene.CreateObject("square");
    square.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::FromTexture(Square(), 1);
    auto& timeline = scene.CreateObject("timeline").AddComponent<Timeline>();
    timeline.app = &app;
    timeline.moved = &square;
    ASSERT_EQ(app.Run(scene), 0);

    // A wait of game seconds ends when it is due, not at the loop's next long wait...
    EXPECT_GE(timeline.gameWaitEnded, Timeline::GameWait - 0.02);
    EXPECT_LT(timeline.gameWaitEnded, Timeline::GameWait + 0.45);
    // ...with the loop waiting rather than stepping meanwhile (sixty a second would be 66),
    EXPECT_LT(timeline.stepsInGameWait, 20);
    // and the waited time counted in full as game time.
    EXPECT_LT(timeline.gameTimeBehind, 0.05);
    // A task that waits frame by frame gets frames at the frame rate, not one a rest.
    EXPECT_LT(timeline.framesEnded - timeline.gameWaitEnded, 2.0);
    // Real seconds too.
    EXPECT_GE(timeline.realWaitEnded - timeline.framesEnded, Timeline::RealWait - 0.02);
    EXPECT_LT(timeline.realWaitEnded - timeline.framesEnded, Timeline::RealWait + 0.45);
    // A key wakes the resting loop at once, and the animation it starts is drawn frame by frame.
    ASSERT_GT(timeline.keyHeard, 0) << "the key never arrived";
    EXPECT_LT(timeline.keyHeard - timeline.keyPushed, 0.3);
    ASSERT_GT(timeline.tweenEnded, 0) << "the animation never ended";
    EXPECT_LT(timeline.tweenEnded - timeline.keyHeard, Timeline::TweenSeconds + 0.45);
    EXPECT_GE(timeline.drawnInTween, 5);
}

}  // namespace e2e
