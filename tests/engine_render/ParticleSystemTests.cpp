/*
 * Steps particle systems in fixed frames and checks how many particles live, when emission ends,
 * how they move and that they leave the game's random numbers alone. The system under test sits on
 * one shared object; Make sets its rate and lifetime, Tick advances the engine, and counts are
 * read between ticks.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {
// Frames of a tenth of a second, exact enough that rates and bursts land on frame boundaries.
constexpr float kTenth = 0.1f;

class ParticleSystemTest : public EngineFixture
{
protected:
    // Equal ends of the range give each particle the same lifetime. The default of 100 seconds
    // outlasts the tests that use it, so their counts show emission without deaths.
    ParticleSystem& Make(float rate, float lifetime = 100.0f)
    {
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.rateOverTime = rate;
        system.startLifetime = {lifetime, lifetime};
        return system;
    }
    void Tick(int frames = 1) { Step(frames, kTenth); }

    GameObject& object = GameObject::Create("Effect");
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying)
{
    ParticleSystem& system = Make(10.0f);
    Tick(10);
    // Ten a second for one second gives 10; the margin of one allows for float sums of 0.1 falling
    // just before or after an emission.
    EXPECT_NEAR(system.particleCount(), 10, 1);
    Tick(10);
    EXPECT_NEAR(system.particleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, BurstsGoOffOncePerCycleAndAgainWhenItLoops)
{
    ParticleSystem& system = Make(0.0f);
    system.duration = 1.0f;
    // Traced by time: Play sets off the 5 at once, the 3 at 0.45 make 8 by 0.5, the new cycle at
    // 1.0 adds 5 for 13, and 1.5 brings 16. The first tick must not repeat the burst at zero.
    system.bursts = {{0.0f, 5}, {0.45f, 3}};
    system.Play(false);
    EXPECT_EQ(system.particleCount(), 5);
    Tick(5);
    EXPECT_EQ(system.particleCount(), 8);
    Tick(5);
    EXPECT_EQ(system.particleCount(), 13);
    Tick(5);
    EXPECT_EQ(system.particleCount(), 16);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsEmittingAndPlaysOut)
{
    ParticleSystem& system = Make(10.0f, 0.5f);
    system.duration = 1.0f;
    system.loop = false;
    // At one second emission is over, but particles born late still live for up to 0.5 seconds, so
    // the system counts as playing. Six more frames outlast them.
    Tick(10);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    Tick(6);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, StopAndClearReachTheChildrenToo)
{
    ParticleSystem& system = Make(10.0f);
    GameObject& child = GameObject::Create("Smoke", &object.transform());
    ParticleSystem& smoke = child.AddComponent<ParticleSystem>();
    smoke.rateOverTime = 10.0f;
    smoke.startLifetime = {100.0f, 100.0f};
    Tick(5);
    system.Stop();
    const int left = smoke.particleCount();
    Tick(5);
    EXPECT_FALSE(smoke.isEmitting());
    // The long lifetime means none die in these frames, so an equal count shows that the child
    // stopped emitting and kept its living particles.
    EXPECT_EQ(smoke.particleCount(), left);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(smoke.particleCount(), 0);
    // Without children only the system itself.
    system.Play(false);
    Tick(5);
    EXPECT_GT(system.particleCount(), 0);
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromTheConeAndFallWithTheirShareOfGravity)
{
    object.transform().SetPosition({0, 5, 0});
    ParticleSystem& system = Make(0.0f);
    // A zero angle narrows the cone to a straight line along +Z, so speed 2 for one second must
    // give z = 2.
    system.angle = 0.0f;
    system.startSpeed = {2.0f, 2.0f};
    system.gravityModifier = 0.5f;
    system.Emit(1);
    Tick(10);
    const ParticleSystem::Particle& particle = system.particles().front();
    EXPECT_NEAR(particle.position.z, 2.0f, 1e-3f);
    // Half of 9.81 over a second, stepped in tenths.
    EXPECT_NEAR(particle.velocity.y, -4.905f, 1e-3f);
    // A continuous fall would cover about 2.45. In steps of a tenth it is about 2.2 or 2.7,
    // depending on whether position or velocity is updated first, and the bound of 2 holds for
    // both.
    EXPECT_LT(particle.position.y, 5.0f - 2.0f);
}

TEST_F(ParticleSystemTest, TheCapLimitsTheLivingParticles)
{
    ParticleSystem& system = Make(100.0f);
    system.maxParticles = 7;
    Tick(10);
    EXPECT_EQ(system.particleCount(), 7);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomSequenceAlone)
{
    Random::InitState(42);
    // The second number of the sequence, drawn with no effect running, is the reference.
    const float expected = [] {
        Random::InitState(42);
        Random::value();
        return Random::value();
    }();
    Random::InitState(42);
    Random::value();
    // Around 15 particles are emitted between the first and the second draw; if they used the
    // shared generator, the second number would differ.
    Make(50.0f);
    Tick(3);
    EXPECT_EQ(Random::value(), expected);
}
} // namespace
