#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/SeededRandomSource.h"
#include "engine/math/Vector3.h"

#include <vector>

// Billboard particles simulated on the CPU: emitted at a rate and in bursts from a cone or a
// sphere around the object, moving with their start speed and a share of gravity, their colour and
// size changing linearly over their life. The renderer draws them as soft camera-facing discs after
// the opaque world. Each system draws from its own random sequence, so effects never change what the
// game's shared random gives.
class ParticleSystem : public Component
{
public:
    struct Range
    {
        float min = 1.0f;
        float max = 1.0f;
    };
    struct Burst
    {
        // Seconds into each cycle of `duration`.
        float time = 0.0f;
        int count = 1;
    };
    enum class Shape
    {
        // Along the object's forward, spread within `angle` degrees.
        Cone,
        // Outward in every direction, from within `radius`.
        Sphere,
    };
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::white();
    };

    ParticleSystem();

    // A cycle's length in seconds; a system that does not loop stops emitting after one.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Range startLifetime{5.0f, 5.0f};
    Range startSpeed{5.0f, 5.0f};
    Range startSize{1.0f, 1.0f};
    Color startColor = Color::white();
    // Times the scene's gravity.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    // Particles emitted per second while playing.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    // Multiply the start colour and size from birth (first) to death (second).
    Color colorAtBirth = Color::white();
    Color colorAtDeath = Color::white();
    float sizeAtBirth = 1.0f;
    float sizeAtDeath = 1.0f;

    // Starts (or restarts) emitting from the cycle's beginning; with children, every particle system
    // below this object too.
    void Play(bool withChildren = true);
    // Stops emitting; the living particles play out.
    void Stop(bool withChildren = true);
    // Removes the living particles.
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emitting, or particles still alive after the emission ended.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _cycleTime; }

    void Awake() override;
    // One step of game time: age, move and retire the particles, then emit.
    void Simulate(float deltaSeconds);

private:
    template <typename Action>
    void ForSelfAndChildren(bool withChildren, Action action);
    void EmitDue(float previousCycleTime, float deltaSeconds);
    void Spawn();
    float Draw(const Range& range);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    float _emissionDebt = 0.0f;
    SeededRandomSource _random;
};
