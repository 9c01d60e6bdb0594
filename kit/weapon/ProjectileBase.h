#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class Template;

namespace Gaitwerk::Weapon {

// An explosive projectile, launched from a weapon's barrel. It drives itself forward with its rigid
// body and explodes at its first collision: humanoids within the radius take damage that falls with
// their distance and drop into their ragdolls, every rigid body in range is pushed away, the
// explosion effect and the trail stay behind and the projectile goes. One that hits nothing for
// `maxFlightSeconds` has left the playing world and goes without exploding.
class ProjectileBase : public Behaviour
{
public:
    enum class DoForce
    {
        // One push when it starts.
        AtStart = 0,
        // A push in every physics step.
        EveryPhysicsStep = 1,
    };

    // The explosion handles at most this many colliders.
    static constexpr int kMostExplosionColliders = 50;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Forward push, as an acceleration.
    float force = 2000.0f;
    DoForce addForce = DoForce::AtStart;
    // Hit points at 1 m, divided by the whole metres to a humanoid.
    int damage = 70;
    float explosionForce = 1000.0f;
    // Metres, for the damage and the push.
    float explosionRadius = 30.0f;
    float maxFlightSeconds = 10.0f;
    // Left behind where it explodes.
    const Template* particle = nullptr;
    // Under the projectile; stays in the scene when it explodes.
    Ref<GameObject> trail;

private:
    void Explode();
    void HitHumanoid(const Rigidbody& body, const Vector3& centre);
    void Push();

    Ref<Rigidbody> rb;
    float flownSeconds = 0.0f;
    // A projectile explodes once, however many contacts its last step brings.
    bool gone = false;
};

} // namespace Gaitwerk::Weapon
