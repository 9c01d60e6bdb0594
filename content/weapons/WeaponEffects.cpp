/*
 * Builds the particle systems of shots, rockets and explosions in code. A Look holds the values
 * that change from one kind of particle to the next, and Apply copies them onto a system. Burst
 * makes a one-shot system that waits to be played, which the three muzzle effects use as it is and
 * the explosion's smoke changes to start by itself. The trail and the fireball set up their own
 * systems and share only Apply.
 */
#include "content/weapons/WeaponEffects.h"

#include "content/audio/SynthesizedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace {
// The effect's cloud and sound last this long; then it goes.
constexpr float kExplosionSeconds = 3.0f;

// How one kind of particle looks over its life.
struct Look
{
    // The effects below fill these by name, and C++ wants the names in the order of declaration,
    // so moving a field here means moving it in them too. A field left out keeps its default: the
    // tracer neither grows nor falls.
    ParticleSystem::Range lifetime;
    ParticleSystem::Range speed;
    ParticleSystem::Range size;
    Color birth;
    Color death;
    float sizeAtDeath = 1.0f;
    // Times the scene's gravity; below 0 it rises.
    float gravity = 0.0f;
};

void Apply(ParticleSystem& system, const Look& look)
{
    system.startLifetime = look.lifetime;
    system.startSpeed = look.speed;
    system.startSize = look.size;
    system.startColor = look.birth;
    system.colorAtDeath = look.death;
    system.sizeAtDeath = look.sizeAtDeath;
    system.gravityModifier = look.gravity;
}

// A system that stays silent until played, and emits `count` at once from a cone `angle` wide.
ParticleSystem& Burst(const std::string& name, Transform& parent, int count, float angle, const Look& look)
{
    // The caller gets a system on a child object of its own, so several effects can hang on one
    // parent.
    GameObject& object = GameObject::Create(name, &parent);
    auto& system = object.AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.loop = false;
    system.duration = look.lifetime.max;
    // No steady stream: all particles come from the single burst at time 0.
    system.rateOverTime = 0.0f;
    system.bursts = {{0.0f, count}};
    system.angle = angle;
    Apply(system, look);
    return system;
}
} // namespace

ParticleSystem& WeaponEffects::MuzzleFlash(Transform& barrel)
{
    return Burst("MuzzleFlash", barrel, 14, 18.0f,
                 {.lifetime = {0.04f, 0.08f},
                  .speed = {1.5f, 3.5f},
                  .size = {0.05f, 0.12f},
                  .birth = {1.0f, 0.85f, 0.4f, 1.0f},
                  .death = {1.0f, 0.4f, 0.1f, 0.0f},
                  .sizeAtDeath = 0.3f});
}

ParticleSystem& WeaponEffects::MuzzleSmoke(Transform& barrel)
{
    // Puffs are born 0.04 to 0.07 across and end four times as large, 0.16 to 0.28, while their
    // alpha falls from 0.5 to 0.
    return Burst("MuzzleSmoke", barrel, 6, 30.0f,
                 {.lifetime = {0.5f, 0.9f},
                  .speed = {0.2f, 0.6f},
                  .size = {0.04f, 0.07f},
                  .birth = {0.75f, 0.75f, 0.75f, 0.5f},
                  .death = {0.8f, 0.8f, 0.8f, 0.0f},
                  .sizeAtDeath = 4.0f,
                  .gravity = -0.03f});
}

ParticleSystem& WeaponEffects::Tracer(Transform& barrel)
{
    // Equal ends of a range leave nothing to chance: the one particle covers 90 * 0.12 = 10.8
    // units before it goes.
    return Burst("Tracer", barrel, 1, 0.0f,
                 {.lifetime = {0.12f, 0.12f},
                  .speed = {90.0f, 90.0f},
                  .size = {0.03f, 0.03f},
                  .birth = {1.0f, 0.95f, 0.6f, 1.0f},
                  .death = {1.0f, 0.8f, 0.4f, 0.3f}});
}

ParticleSystem& WeaponEffects::RocketTrail(Transform& rocket, float seconds)
{
    GameObject& object = GameObject::Create("Trail", &rocket);
    // Just behind the tail of the rocket's body, which ends at z = -0.3. The half turn below
    // points the cone backwards, away from the flight.
    object.transform().SetLocalPosition({0, 0, -0.32f});
    object.transform().SetLocalEulerAngles({0, 180, 0});
    auto& trail = object.AddComponent<ParticleSystem>();
    trail.loop = false;
    trail.duration = seconds;
    // With lives of 0.6 to 1.2 seconds, some 70 puffs are alive at once in steady flight.
    trail.rateOverTime = 80.0f;
    trail.angle = 10.0f;
    Apply(trail, {.lifetime = {0.6f, 1.2f},
                  .speed = {0.5f, 1.5f},
                  .size = {0.08f, 0.14f},
                  .birth = {0.85f, 0.85f, 0.82f, 0.7f},
                  .death = {0.6f, 0.6f, 0.6f, 0.0f},
                  .sizeAtDeath = 5.0f,
                  .gravity = -0.02f});
    return trail;
}

GameObject& WeaponEffects::Explosion()
{
    GameObject& root = GameObject::Create("Explosion");
    auto& fire = root.AddComponent<ParticleSystem>();
    fire.loop = false;
    fire.duration = 0.2f;
    fire.rateOverTime = 0.0f;
    fire.bursts = {{0.0f, 70}};
    fire.shape = ParticleSystem::Shape::Sphere;
    fire.radius = 0.4f;
    Apply(fire, {.lifetime = {0.35f, 0.7f},
                 .speed = {3.0f, 7.0f},
                 .size = {0.5f, 0.9f},
                 .birth = {1.0f, 0.75f, 0.25f, 1.0f},
                 .death = {0.6f, 0.15f, 0.05f, 0.0f},
                 .sizeAtDeath = 2.5f});

    // The smoke outlives the fire, 2.5 seconds at most against 0.7, and both fit within the 3
    // seconds that the root is given.
    ParticleSystem& smoke = Burst("Smoke", root.transform(), 40, 0.0f,
                                  {.lifetime = {1.5f, 2.5f},
                                   .speed = {0.8f, 2.0f},
                                   .size = {0.8f, 1.4f},
                                   .birth = {0.25f, 0.24f, 0.23f, 0.8f},
                                   .death = {0.45f, 0.45f, 0.45f, 0.0f},
                                   .sizeAtDeath = 3.0f,
                                   .gravity = -0.05f});
    // Burst leaves its systems waiting, but nobody plays this one by hand, so it must start on its
    // own.
    smoke.playOnAwake = true;
    smoke.shape = ParticleSystem::Shape::Sphere;
    smoke.radius = 0.8f;

    auto& blast = root.AddComponent<AudioSource>();
    blast.clip = SynthesizedClips::Explosion();
    // Takes the smoke child and the sound along with the root, so a clip or lifetime longer than
    // this would be cut off.
    Object::Destroy(root, kExplosionSeconds);
    return root;
}
