// The particle system: bursts and steady emission, lifetimes, motion under gravity, colour and
// size over a particle's life, and stopping.
#include <gtest/gtest.h>

#include "platform/scene/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/scene/Scene.h"

namespace {

// Each test builds its own scene with one emitter, sets the emitter's fields, calls Play and then
// moves time by hand through Run, so the results depend on the simulated seconds and not on a
// clock. The constructor seeds the shared random generator, which gives every test the same
// sequence. The checks then read the particle count, the live particles and the size and colour
// worked out for one of them.
struct ParticleSystemTest : ::testing::Test {
    engine::Scene scene;
    engine::ParticleSystem& system = scene.CreateObject("emitter").AddComponent<engine::ParticleSystem>();
    ParticleSystemTest() { engine::Random::InitState(7); }
    void Run(float seconds, float step = 1.0f / 60) {
        // The slack absorbs float error in the summed time: a sum landing just under the target
        // would otherwise add a step to the 60 that make up Run(1).
        for (float t = 0; t < seconds - 1e-5f; t += step) system.Simulate(step);
    }
};

TEST_F(ParticleSystemTest, BurstsGoOffOnTimeAndParticlesLiveTheirLifetime) {
    system.Object().SetPosition({2, 3, 0});
    system.duration = 1;
    system.bursts = {{0, 10}, {0.5f, 5}};
    system.startLifetime = {0.4f, 0.4f};
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 10);  // the first burst with the call itself
    for (const auto& p : system.Particles()) {
        EXPECT_FLOAT_EQ(p.position.x, 2);
        EXPECT_FLOAT_EQ(p.position.y, 3);
    }
    // 0.45 s falls between the end of the first ten at 0.4 s and the second burst at 0.5 s, so the
    // count must be zero here.
    Run(0.45f);
    EXPECT_EQ(system.ParticleCount(), 0);  // all ten lived 0.4 s
    Run(0.1f);
    EXPECT_EQ(system.ParticleCount(), 5);
    Run(1);
    EXPECT_FALSE(system.IsPlaying());  // one cycle, not looping
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, SteadyEmissionFollowsTheRateUntilStopped) {
    system.looping = true;
    system.rateOverTime = 30;
    system.startLifetime = {10, 10};
    system.Play();
    Run(1);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    Run(1);
    EXPECT_NEAR(system.ParticleCount(), 60, 1);
    system.Stop();
    Run(1);
    EXPECT_NEAR(system.ParticleCount(), 60, 1);  // the living ones stay; no new ones
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutFallAndChangeOverTheirLife) {
    system.bursts = {{0, 1}};
    system.startSpeed = {2, 2};
    system.direction = {1, 0};
    system.spread = 0;
    system.gravity = {0, -10};
    system.startLifetime = {1, 1};
    system.startSize = {0.5f, 0.5f};
    system.sizeStart = 1;
    system.sizeEnd = 3;
    system.palette = {{1, 0.5f, 0, 1}};
    system.colorStart = {1, 1, 1, 1};
    system.colorEnd = {1, 1, 1, 0};
    system.Play();
    // The fine step keeps the error of stepwise integration small against the exact fall, 0.5 * 10
    // * 0.5 * 0.5 = 1.25 units.
    Run(0.5f, 0.001f);
    ASSERT_EQ(system.ParticleCount(), 1);
    const auto& p = system.Particles().front();
    EXPECT_NEAR(p.position.x, 1, 0.01f);
    EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.02f);
    // Halfway through its life the size factor is 2, midway from 1 to 3, times the start size 0.5.
    EXPECT_NEAR(system.SizeOf(p), 1, 0.01f);
    const engine::Color c = system.ColorOf(p);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

TEST_F(ParticleSystemTest, NeverMoreThanItsLimit) {
    system.maxParticles = 8;
    system.bursts = {{0, 20}};
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 8);
}

}  // namespace
