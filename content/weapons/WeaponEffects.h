#pragma once

class GameObject;
class ParticleSystem;
class Transform;

// The firearms' particle effects. The muzzle's three wait on the barrel until a shot plays them;
// the explosion and the rocket's trail play from the moment they are made.
class WeaponEffects
{
public:
    // A burst of hot sparks, gone within a tenth of a second.
    static ParticleSystem& MuzzleFlash(Transform& barrel);
    // A grey puff rising slowly.
    static ParticleSystem& MuzzleSmoke(Transform& barrel);
    // One fast bright streak along the barrel.
    static ParticleSystem& Tracer(Transform& barrel);
    // Smoke streaming behind a flying rocket for as long as a rocket can fly.
    static ParticleSystem& RocketTrail(Transform& rocket, float seconds);
    // A fireball with a cloud of smoke and its blast, which removes itself once it has played out.
    static GameObject& Explosion();
};
