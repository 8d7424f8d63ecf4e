// Animation curves: Hermite pieces between keys, tangents scaled by the key interval, clamping.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/scene/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, ShakeCurvePassesThroughItsKeysAndStaysInsideThem) {
    const AnimationCurve shake{{0, 0}, {0.3f, 1}, {0.66f, -1}, {1, 0}};
    for (const Keyframe& k : shake.Keys()) EXPECT_EQ(shake.Evaluate(k.time), k.value) << "at " << k.time;

    float lowest = 0;
    float highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float v = shake.Evaluate(static_cast<float>(i) / 1000);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    // Flat tangents ease in and out of each key: halfway between 0 and 1 is exactly half.
    EXPECT_NEAR(shake.Evaluate(0.15f), 0.5f, 1e-6f);
    EXPECT_NEAR(shake.Evaluate(0.48f), 0.0f, 1e-6f);
}

TEST(AnimationCurveTest, LinearKeysWithUnitTangentsGiveTheTimeItself) {
    const AnimationCurve linear(std::vector<Keyframe>{{0, 0, 1, 1}, {1, 1, 1, 1}});
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f) << "at " << t;
}

struct HermiteCase {
    std::vector<Keyframe> keys;
    float t;
    float expected;
};

TEST(AnimationCurveTest, TangentsShapeThePieceScaledByItsLength) {
    const std::vector<HermiteCase> cases = {
        // Leaving 0 with slope 2 towards 1 arriving flat: h10 * 2 + h01 at s = 0.5.
        {{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
        // Only the left key's outTangent counts on the way out, not its inTangent.
        {{{0, 0, 5, 0}, {1, 1, 0, 0}}, 0.5f, 0.5f},
        // Only the right key's inTangent counts on the way in: h11 * 4 = -0.5 at s = 0.5.
        {{{0, 0, 0, 0}, {1, 1, 4, 9}}, 0.5f, 0.0f},
        // A piece two units long: slope 1 per unit of time bulges twice as far (h10 * 2 * 1).
        {{{0, 0, 0, 1}, {2, 0, 0, 0}}, 1.0f, 0.25f},
        // The same in the second piece of three keys.
        {{{0, 5, 0, 0}, {1, 0, 0, 1}, {3, 0, 0, 0}}, 2.0f, 0.25f},
    };
    for (const HermiteCase& c : cases) {
        const AnimationCurve curve(c.keys);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-6f) << "case with " << c.keys.size() << " keys at " << c.t;
    }
}

TEST(AnimationCurveTest, HoldsTheEndKeysOutsideTheirRange) {
    const AnimationCurve curve(std::vector<Keyframe>{{0.2f, 3, 0, 10}, {0.8f, -2, 10, 0}});
    EXPECT_EQ(curve.Evaluate(-5), 3.0f);
    EXPECT_EQ(curve.Evaluate(0.2f), 3.0f);
    EXPECT_EQ(curve.Evaluate(0.8f), -2.0f);
    EXPECT_EQ(curve.Evaluate(7), -2.0f);
}

TEST(AnimationCurveTest, KeysAreOrderedByTimeWhateverOrderTheyCameIn) {
    AnimationCurve curve{{1, 0}, {0, 0}, {0.5f, 2}};
    curve.AddKey({0.25f, 1, 0, 0});
    std::vector<float> times;
    for (const Keyframe& k : curve.Keys()) times.push_back(k.time);
    EXPECT_EQ(times, (std::vector<float>{0, 0.25f, 0.5f, 1}));
    EXPECT_EQ(curve.Evaluate(0.25f), 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 1.0f, 1e-6f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((AnimationCurve{{0.4f, 7}}).Evaluate(0.1f), 7.0f);
    EXPECT_EQ((AnimationCurve{{0.4f, 7}}).Evaluate(0.9f), 7.0f);
    // An infinite tangent holds the left value until the next key: a stepped curve.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step(std::vector<Keyframe>{{0, 1, 0, inf}, {1, 4, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1), 4.0f);
}

}  // namespace
