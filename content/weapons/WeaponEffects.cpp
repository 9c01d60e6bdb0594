#include "content/weapons/WeaponEffects.h"

#include "content/audio/SynthesizedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace {
// The effect's cloud and sound last this long; then it goes.
constexpr float kExplosionSeconds = 3.0f;

// A system that stays silent until played, and emits once.
ParticleSystem& Burst(const std::string& name, Transform& parent, int count, float seconds)
{
    GameObject& object = GameObject::Create(name, &parent);
    auto& system = object.AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.loop = false;
    system.duration = seconds;
    system.rateOverTime = 0.0f;
    system.bursts = {{0.0f, count}};
    return system;
}
} // namespace

ParticleSystem& WeaponEffects::MuzzleFlash(Transform& barrel)
{
    ParticleSystem& flash = Burst("MuzzleFlash", barrel, 14, 0.1f);
    flash.startLifetime = {0.04f, 0.08f};
    flash.startSpeed = {1.5f, 3.5f};
    flash.startSize = {0.05f, 0.12f};
    flash.angle = 18.0f;
    flash.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    flash.colorAtDeath = {1.0f, 0.4f, 0.1f, 0.0f};
    flash.sizeAtDeath = 0.3f;
    return flash;
}

ParticleSystem& WeaponEffects::MuzzleSmoke(Transform& barrel)
{
    ParticleSystem& smoke = Burst("MuzzleSmoke", barrel, 6, 0.5f);
    smoke.startLifetime = {0.5f, 0.9f};
    smoke.startSpeed = {0.2f, 0.6f};
    smoke.startSize = {0.04f, 0.07f};
    smoke.angle = 30.0f;
    smoke.gravityModifier = -0.03f;
    smoke.startColor = {0.75f, 0.75f, 0.75f, 0.5f};
    smoke.colorAtDeath = {0.8f, 0.8f, 0.8f, 0.0f};
    smoke.sizeAtDeath = 4.0f;
    return smoke;
}

ParticleSystem& WeaponEffects::Tracer(Transform& barrel)
{
    ParticleSystem& tracer = Burst("Tracer", barrel, 1, 0.2f);
    tracer.startLifetime = {0.12f, 0.12f};
    tracer.startSpeed = {90.0f, 90.0f};
    tracer.startSize = {0.03f, 0.03f};
    tracer.angle = 0.0f;
    tracer.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    tracer.colorAtDeath = {1.0f, 0.8f, 0.4f, 0.3f};
    return tracer;
}

ParticleSystem& WeaponEffects::RocketTrail(Transform& rocket, float seconds)
{
    GameObject& object = GameObject::Create("Trail", &rocket);
    object.transform().SetLocalPosition({0, 0, -0.32f});
    object.transform().SetLocalEulerAngles({0, 180, 0});
    auto& trail = object.AddComponent<ParticleSystem>();
    trail.loop = false;
    trail.duration = seconds;
    trail.rateOverTime = 80.0f;
    trail.startLifetime = {0.6f, 1.2f};
    trail.startSpeed = {0.5f, 1.5f};
    trail.startSize = {0.08f, 0.14f};
    trail.angle = 10.0f;
    trail.gravityModifier = -0.02f;
    trail.startColor = {0.85f, 0.85f, 0.82f, 0.7f};
    trail.colorAtDeath = {0.6f, 0.6f, 0.6f, 0.0f};
    trail.sizeAtDeath = 5.0f;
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
    fire.startLifetime = {0.35f, 0.7f};
    fire.startSpeed = {3.0f, 7.0f};
    fire.startSize = {0.5f, 0.9f};
    fire.startColor = {1.0f, 0.75f, 0.25f, 1.0f};
    fire.colorAtDeath = {0.6f, 0.15f, 0.05f, 0.0f};
    fire.sizeAtDeath = 2.5f;

    ParticleSystem& smoke = Burst("Smoke", root.transform(), 40, 0.3f);
    smoke.playOnAwake = true;
    smoke.shape = ParticleSystem::Shape::Sphere;
    smoke.radius = 0.8f;
    smoke.startLifetime = {1.5f, 2.5f};
    smoke.startSpeed = {0.8f, 2.0f};
    smoke.startSize = {0.8f, 1.4f};
    smoke.gravityModifier = -0.05f;
    smoke.startColor = {0.25f, 0.24f, 0.23f, 0.8f};
    smoke.colorAtDeath = {0.45f, 0.45f, 0.45f, 0.0f};
    smoke.sizeAtDeath = 3.0f;

    auto& blast = root.AddComponent<AudioSource>();
    blast.clip = SynthesizedClips::Explosion();
    Object::Destroy(root, kExplosionSeconds);
    return root;
}
