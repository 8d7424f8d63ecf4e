// The scene: lifecycle calls in their order, activation, the hierarchy's transforms, pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/system/Random.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {
// Writes each lifecycle call into a log that it does not own. The tests declare the log before the
// scene, so it outlives every component that may still write to it.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>& l) : log(&l) {}
    void Awake() override { log->push_back("awake"); }
    void OnEnable() override { log->push_back("enable"); }
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void FixedUpdate() override { log->push_back("fixed"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
};
}  // namespace

TEST(SceneTest, LifecycleCallsComeInOrder) {
    std::vector<std::string> log;
    Scene scene;
    auto& object = scene.CreateObject("o");
    object.AddComponent<Recorder>(log);
    // Awake and OnEnable run inside AddComponent, before any step; Start waits for the first step.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    // 0.02 seconds is exactly one fixed step at fifty per second, so a single "fixed" is logged,
    // ahead of "update".
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "fixed", "update"}));
    log.clear();
    scene.SetApplicationPaused(true);
    scene.SetApplicationPaused(false);
    // The object is disabled here, so the later Destroy adds only "destroy" and no second
    // "disable".
    object.SetActive(false);
    scene.Step(0.02f);  // an inactive object gets no update
    scene.Destroy(object);
    scene.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "disable", "destroy"}));
}

// Sixty frames of 1/60 make one second: 60 updates but 50 fixed ones. A frame of 16.7 ms is
// shorter than a 20 ms fixed step, so the time left over has to be carried from frame to frame.
TEST(SceneTest, FixedUpdateRunsFiftyTimesPerSecondWhateverTheFrameRate) {
    std::vector<std::string> log;
    Scene scene;
    scene.CreateObject("o").AddComponent<Recorder>(log);
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed"), 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 60);
}

TEST(SceneTest, ActivationFollowsTheHierarchy) {
    std::vector<std::string> log;
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(log);
    // Drops the "awake" and "enable" of the setup, so that the log shows only what the parent
    // causes.
    log.clear();
    parent.SetActive(false);
    // Switching the parent off leaves the child's own flag alone; only the combined state changes,
    // and that is what calls the child's OnDisable and OnEnable.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"disable", "enable"}));
    EXPECT_EQ(parent.FindChild("child"), &child);
}

TEST(SceneTest, WorldPositionComposesParentMoveScaleAndRotation) {
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    auto& child = scene.CreateObject("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then the move: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    const Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // Takes a world position and has to undo the parent: (3, 4) less (10, 0) is (-7, 4), turned
    // back it is (4, 7), and halved it gives a local (2, 3.5).
    child.SetPosition({3, 4, 0});
    EXPECT_NEAR(child.Position().x, 3, 1e-5);
    EXPECT_NEAR(child.Position().y, 4, 1e-5);
    // Re-parenting keeps the world place unless told otherwise.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 3, 1e-5);
    // Without a parent, local and world are the same, so the local y is now 4 and no longer 3.5.
    EXPECT_NEAR(child.LocalPosition().y, 4, 1e-5);
}

TEST(SceneTest, DestroyingAParentRemovesItsChildrenAtTheEndOfTheFrame) {
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent);
    scene.Destroy(parent);
    // Destroy hides the child from Find at once, though only the parent was named; the objects
    // themselves leave the list in the next step.
    EXPECT_EQ(scene.Find("child"), nullptr);
    scene.Step(0.02f);
    EXPECT_TRUE(scene.Objects().empty());
}

namespace {
// Does not derive from Component. The virtual destructor makes it polymorphic, like a real
// interface.
struct Clicked {
    virtual ~Clicked() = default;
};
struct Base : Component {};
// Clicked is a second base, so its part of the object need not start where the Component part
// does, and a plain pointer reinterpretation would give a wrong address.
struct Derived : Base, Clicked {};
struct Other : Component {};
}  // namespace

// Component::As remembers a no per component and type: asked again, and asked in between about
// other types, every component still gets the answer dynamic_cast gives, bases and interfaces
// beside Component included.
TEST(SceneTest, AsAnswersWhatDynamicCastAnswersEveryTimeItIsAsked) {
    Scene scene;
    auto& object = scene.CreateObject("o");
    // Held as plain Component references, so the answer must come from the object and not from the
    // static type.
    Component& derived = object.AddComponent<Derived>();
    Component& other = object.AddComponent<Other>();
    // The first round asks afresh and the later ones meet remembered answers. Yes and no answers
    // for two components are mixed, so one stored under the wrong component or type would show up.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(derived.As<Derived>(), dynamic_cast<Derived*>(&derived)) << round;
        EXPECT_EQ(derived.As<Base>(), dynamic_cast<Base*>(&derived)) << round;
        EXPECT_EQ(derived.As<Clicked>(), dynamic_cast<Clicked*>(&derived)) << round;
        EXPECT_NE(derived.As<Clicked>(), nullptr) << round;
        EXPECT_EQ(derived.As<Other>(), nullptr) << round;
        EXPECT_EQ(other.As<Other>(), &other) << round;
        EXPECT_EQ(other.As<Base>(), nullptr) << round;
        EXPECT_EQ(other.As<Clicked>(), nullptr) << round;
        const Component& constant = other;
        EXPECT_EQ(constant.As<Other>(), &other) << round;
        EXPECT_EQ(constant.As<Derived>(), nullptr) << round;
    }
    // GetComponent can also search by an interface that is no Component.
    EXPECT_EQ(object.GetComponent<Clicked>(), dynamic_cast<Clicked*>(&derived));
    EXPECT_EQ(object.GetComponent<Other>(), &other);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirEnds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 52));
    // The same seed again must replay the first hundred draws exactly.
    Random::InitState(42);
    bool sawZero = false, sawTop = false;
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(0, 52);
        EXPECT_EQ(v, first[i]);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 52);
    }
    // For integers the upper end is left out, so Range(0, 3) yields 0, 1 or 2 and both 0 and 2
    // must turn up. For floats both ends are allowed.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        sawZero |= v == 0;
        sawTop |= v == 2;
        const float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawZero && sawTop);
    // An empty range returns its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
