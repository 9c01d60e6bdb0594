/*
 * Launches ProjectileBase rockets at a wall, at the ground and into empty air, and checks their
 * push, the damage, ragdolls and shoves of the explosion, and what remains afterwards. Launch
 * builds a complete rocket, and the explosion template records every effect it creates, so a test
 * can count explosions. Rockets destroy themselves, so the tests that outlive one follow it
 * through a Ref.
 */
#include "engine/core/Template.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/weapon/ProjectileBase.h"
#include "tests/kit/HumanoidFixture.h"

#include <vector>

namespace {
using Gaitwerk::Player::HumanoidHealth;
using Gaitwerk::Weapon::ProjectileBase;

// A rocket flying along +Z toward a wall whose face stands at z = 5.6, so that it explodes 5.5 m
// ahead of the fixture's humanoid, whose core stands at the origin. The explosion reaches 10 m.
class ProjectileTest : public HumanoidFixture
{
protected:
    static constexpr float kBlast = 10.0f;

    ProjectileTest()
    {
        Settle();
        // The factory captures the fixture and notes each effect, so effects.size() is the number
        // of explosions.
        explosion = std::make_unique<Template>("Explosion", [this]() -> GameObject& {
            GameObject& effect = GameObject::Create("Explosion");
            effects.emplace_back(&effect);
            return effect;
        });
    }

    // No frame runs in here, so a test can still change settings on the returned rocket before its
    // first step. The trail member names only the rocket launched last.
    ProjectileBase& Launch(const Vector3& position, const Quaternion& rotation = Quaternion::identity())
    {
        GameObject& object = GameObject::Create("Rocket");
        object.transform().SetPositionAndRotation(position, rotation);
        auto& body = object.AddComponent<Rigidbody>();
        body.useGravity = false;
        object.AddComponent<SphereCollider>().radius = 0.1f;
        trail = &GameObject::Create("Trail", &object.transform());
        auto& rocket = object.AddComponent<ProjectileBase>();
        rocket.force = 500.0f;
        rocket.explosionRadius = kBlast;
        rocket.particle = explosion.get();
        rocket.trail = trail;
        return rocket;
    }
    void Wall() { Block("Wall", {0, 0.5f, 6.1f}, {2, 4, 1}); }
    HumanoidHealth& GiveHealth(TestHumanoid& target)
    {
        target.core->humanoidType = TestHumanoid::Core::Type::Npc;
        return target.core->gameObject().AddComponent<HumanoidHealth>();
    }

    std::unique_ptr<Template> explosion;
    std::vector<Ref<GameObject>> effects;
    GameObject* trail = nullptr;
};

TEST_F(ProjectileTest, PushedOnceAtTheStartOrInEveryPhysicsStep)
{
    ProjectileBase& once = Launch({0, 50, 0});
    ProjectileBase& always = Launch({5, 50, 0});
    always.addForce = ProjectileBase::DoForce::EveryPhysicsStep;

    Frames(10);

    // A single push lasts one step and, without gravity, the speed then stays. At 0.02 s, for
    // example, that is 500 * 0.02 = 10, against 100 after ten steps of pushing.
    EXPECT_NEAR(once.GetComponent<Rigidbody>()->velocity().z, 500.0f * kStep, 0.01f);
    EXPECT_NEAR(always.GetComponent<Rigidbody>()->velocity().z, 10 * 500.0f * kStep, 0.1f);
}

TEST_F(ProjectileTest, ExplosionDamagesByWholeMetresAndThrowsTheHumanoidsInRangeIntoTheRagdoll)
{
    HumanoidHealth& near = GiveHealth(humanoid);
    // About 13.5 m from the blast and so beyond its 10 m, while the one without health stands
    // about 3 m away and must fall even though it has no health to lose.
    TestHumanoid far{{0, 0, -8}};
    HumanoidHealth& farHealth = GiveHealth(far);
    TestHumanoid withoutHealth{{3, 0, 5}};
    Frames(30);
    Wall();
    // With its radius of 0.1 the rocket meets the face at z = 5.6 when its centre is at 5.5, which
    // gives the 5.5 m to the core. The damage is 70 / 5 = 14, leaving 86 of 100.
    Ref<GameObject> rocket = &Launch({0, 0.5f, 4.5f}).gameObject();
    const Vector3 hipsBefore = humanoid.hips->position();

    Frames(30);

    EXPECT_FALSE(rocket);
    // Thrown back, away from the blast ahead of it.
    EXPECT_LT(humanoid.hips->position().z, hipsBefore.z - 0.1f);
    // 70 / 5 for a core 5.5 m away, once for its one body on the humanoid layer.
    EXPECT_EQ(near.GetHealth(), 86);
    EXPECT_TRUE(humanoid.ragdoll->ragdolled());
    EXPECT_TRUE(withoutHealth.ragdoll->ragdolled());
    EXPECT_EQ(farHealth.GetHealth(), 100);
    EXPECT_FALSE(far.ragdoll->ragdolled());
}

TEST_F(ProjectileTest, ExplosionPushesBodiesInRangeAwayAndLeavesThoseOutside)
{
    auto crate = [](const char* name, const Vector3& at) -> Rigidbody& {
        BoxCollider& box = Block(name, at, {0.5f, 0.5f, 0.5f});
        auto& body = box.gameObject().AddComponent<Rigidbody>();
        body.useGravity = false;
        return body;
    };
    // Both crates lie level with the blast's depth, so the sideways distance decides: 4 m is
    // inside the 10 m, 15 m is not.
    Rigidbody& inside = crate("Inside", {4, 0.5f, 5.5f});
    Rigidbody& outside = crate("Outside", {15, 0.5f, 5.5f});
    Wall();
    Launch({0, 0.5f, 4.5f});

    Frames(30);

    EXPECT_GT(inside.velocity().x, 1.0f);
    EXPECT_TRUE(Near(outside.velocity(), Vector3::zero()));
}

TEST_F(ProjectileTest, ExplosionLeavesItsEffectAndTheTrailBehind)
{
    Wall();
    Launch({0, 0.5f, 4.5f});
    Ref<GameObject> keptTrail = trail;

    Frames(30);

    ASSERT_EQ(effects.size(), 1u);
    // Where the rocket was in the step that brought the contact.
    EXPECT_NEAR(effects.front()->transform().position().z, 5.6f, 0.25f);
    EXPECT_TRUE(Near(effects.front()->transform().forward(), {0, 0, 1}));
    EXPECT_TRUE(Near(effects.front()->transform().up(), {0, 1, 0}));
    // The trail was a child of the rocket and would have been destroyed with it. Being alive
    // without a parent shows that it was detached first.
    ASSERT_TRUE(keptTrail);
    EXPECT_EQ(keptTrail->transform().parent(), nullptr);
}

TEST_F(ProjectileTest, HumanoidRightAtTheBlastTakesTheFullDamage)
{
    HumanoidHealth& health = GiveHealth(humanoid);
    // The larger pool shows how often the blast hit: one full 70 leaves 430, a second would leave
    // 360.
    health.maxHealth = health.health = 500;
    Frames();
    // Down onto the ground beside its feet, less than a metre from its core.
    Launch({0.6f, 0.6f, 0}, Quaternion::Euler(90, 0, 0));

    Frames(30);

    EXPECT_EQ(health.GetHealth(), 430);
}

TEST_F(ProjectileTest, ProjectileThatHitsNothingIsGoneWithoutExplodingAndSaysSo)
{
    // Pitched by -90 degrees, the rocket flies straight up and meets nothing.
    ProjectileBase& rocket = Launch({0, 50, 0}, Quaternion::Euler(-90, 0, 0));
    rocket.maxFlightSeconds = 1.0f;
    Ref<GameObject> object = &rocket.gameObject();

    // The limit of one second falls between these 45 frames and the ten that follow, so the rocket
    // must be neither early nor late.
    Frames(45);
    ASSERT_TRUE(object);
    Frames(10);

    EXPECT_FALSE(object);
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(log.Contains("[ProjectileBase] Rocket hit nothing in 1 s; it is gone without exploding"));
}

} // namespace
