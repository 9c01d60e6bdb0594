/*
 * Emits, moves and retires the particles of an effect. Awake makes sure the engine has the system
 * that calls Simulate, and Play resets the cycle and starts emission. Each Simulate moves the
 * living particles, removes the expired ones, and then lets EmitDue turn the elapsed part of the
 * cycle into bursts and rate-driven particles. Both end in Spawn, which applies the limit and
 * draws the start values from the object's own random sequence.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// A direction within `angle` degrees of +Z, even over the cone's cap.
Vector3 InCone(float angle, float u, float v)
{
    const float cosLimit = std::cos(std::clamp(angle, 0.0f, 180.0f) * kDegreesToRadians);
    // On a unit sphere equal steps of z cover equal areas, so an even u gives an even spread; at
    // 25 degrees z runs from 1 down to about 0.906.
    const float z = 1.0f - u * (1.0f - cosLimit);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float turn = v * 2.0f * 3.14159265f;
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

Vector3 OnSphere(float u, float v)
{
    const float z = u * 2.0f - 1.0f;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float turn = v * 2.0f * 3.14159265f;
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}
} // namespace

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::Awake()
{
    ParticleSimulation::Get();
    // Systems made alike still scatter differently, and the same on every run.
    _random.InitState(static_cast<int>(GetInstanceID()));
    if (playOnAwake)
        Play(false);
}

template <typename Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action action)
{
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        system._emitting = true;
        system._cycleTime = 0.0f;
        system._emissionDebt = 0.0f;
        // Bursts at time 0 go off at once.
        system.EmitDue(-1.0f, 0.0f);
    });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Simulate(float deltaSeconds)
{
    // Written this way round, the test also turns away NaN.
    if (!(deltaSeconds > 0.0f))
        return;
    const Vector3 pull = Physics::gravity() * gravityModifier * deltaSeconds;
    for (Particle& particle : _particles) {
        particle.age += deltaSeconds;
        particle.velocity = particle.velocity + pull;
        particle.position = particle.position + particle.velocity * deltaSeconds;
    }
    // Done before emitting, so expired particles free their places under maxParticles for new
    // ones.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_emitting)
        return;
    const float previous = _cycleTime;
    _cycleTime += deltaSeconds;
    EmitDue(previous, deltaSeconds);
    if (_cycleTime < duration)
        return;
    // A duration of 0 ends here too, since fmod by zero gives NaN.
    if (!loop || !(duration > 0.0f)) {
        _emitting = false;
        return;
    }
    // Bursts of the next cycle that this step already reaches.
    _cycleTime = std::fmod(_cycleTime, duration);
    // The -1 lets bursts at time 0 through, and the zero step keeps the rate from counting twice.
    // With a duration of 5, a step from 4.9 to 5.2 leaves 0.2, so bursts up to 0.2 fire now.
    EmitDue(-1.0f, 0.0f);
}

// Bursts whose time lies in (previous, now] of the cycle, and the rate's share of the step.
void ParticleSystem::EmitDue(float previousCycleTime, float deltaSeconds)
{
    for (const Burst& burst : bursts)
        if (burst.time > previousCycleTime && burst.time <= _cycleTime)
            Emit(burst.count);
    // At 10 a second and steps of 1/60 s, about 0.17 of a particle falls due each time; the
    // fraction is carried until it makes a whole one, about every sixth step.
    _emissionDebt += std::max(0.0f, rateOverTime) * deltaSeconds;
    const int due = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Spawn()
{
    if (static_cast<int>(_particles.size()) >= maxParticles)
        return;
    const Transform& place = transform();
    Vector3 direction;
    Vector3 offset;
    if (shape == Shape::Cone) {
        direction = place.TransformDirection(InCone(angle, _random.NextValue(), _random.NextValue()));
    } else {
        direction = OnSphere(_random.NextValue(), _random.NextValue());
        // The cube root spreads particles evenly through the volume: a draw of 0.125 gives half
        // the radius, within which lies one eighth of the sphere.
        offset = direction * (radius * std::cbrt(_random.NextValue()));
    }
    Particle particle;
    particle.position = place.position() + offset;
    particle.velocity = direction * Draw(startSpeed);
    particle.lifetime = std::max(1e-3f, Draw(startLifetime));
    particle.size = Draw(startSize);
    particle.color = startColor;
    _particles.push_back(particle);
}

float ParticleSystem::Draw(const Range& range)
{
    return range.min + (range.max - range.min) * _random.NextValue();
}
