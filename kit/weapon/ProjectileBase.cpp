/*
 * Flies a projectile until its first contact or the end of its flight time, whichever comes first.
 * Both paths set the same flag before destroying the object, so later callbacks do nothing. A
 * contact leads to the explosion, which treats each collider in range that has a rigid body of its
 * own.
 */
#include "kit/weapon/ProjectileBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidHealth.h"
#include "kit/player/RagdollHelper.h"

#include <algorithm>
#include <vector>

namespace Gaitwerk::Weapon {

void ProjectileBase::Start()
{
    rb = GetComponent<Rigidbody>();
    if (addForce == DoForce::AtStart)
        Push();
}

void ProjectileBase::Push()
{
    // Acceleration ignores the mass: one push of 2000 over a 0.02 s step adds 40 m/s.
    if (rb)
        rb->AddForce(transform().forward() * force, ForceMode::Acceleration);
}

void ProjectileBase::FixedUpdate()
{
    if (gone)
        return;
    if (addForce == DoForce::EveryPhysicsStep)
        Push();
    flownSeconds += Time::deltaTime();
    if (flownSeconds < maxFlightSeconds)
        return;
    gone = true;
    Debug::Log(Format("[ProjectileBase] {0} hit nothing in {1} s; it is gone without exploding", name(),
                      maxFlightSeconds));
    Destroy(gameObject());
}

void ProjectileBase::OnCollisionEnter(const Collision&)
{
    if (gone)
        return;
    gone = true;
    Explode();
}

void ProjectileBase::Explode()
{
    const Vector3 centre = transform().position();
    std::vector<Collider*> inRange(kMostExplosionColliders, nullptr);
    const int count = Physics::OverlapSphereNonAlloc(centre, explosionRadius, inRange, Physics::kAllLayers);
    const int humanoidLayer = LayerMask::NameToLayer("Humanoid");
    for (int i = 0; i < count; ++i) {
        Collider* collider = inRange[static_cast<size_t>(i)];
        Rigidbody* body = collider != nullptr ? collider->GetComponent<Rigidbody>() : nullptr;
        if (body == nullptr)
            continue;
        // Comes before the push, since a kinematic body takes no force and ragdoll bones are
        // kinematic until the ragdoll starts.
        if (collider->gameObject().layer() == humanoidLayer)
            HitHumanoid(*body, centre);
        body->AddExplosionForce(explosionForce, centre, explosionRadius, 0.0f, ForceMode::Force);
    }
    if (particle != nullptr)
        Instantiate(*particle, centre, Quaternion::identity());
    // Detached first, because destroying the projectile takes its children along.
    if (trail)
        trail->transform().SetParent(nullptr, true);
    Destroy(gameObject());
}

void ProjectileBase::HitHumanoid(const Rigidbody& body, const Vector3& centre)
{
    Transform& root = body.transform().root();
    Player::HumanoidCore* core = root.GetComponent<Player::HumanoidCore>();
    if (core == nullptr)
        return;
    if (Player::HumanoidHealth* health = core->GetComponent<Player::HumanoidHealth>()) {
        // Within the first metre the full damage.
        const int metres =
            std::max(1, Mathf::TruncateToInt(Vector3::Distance(centre, core->transform().position())));
        // Whole metres and integer division: at 3.7 m, 70 becomes 70 / 3 = 23.
        health->Damage(damage / metres);
    }
    // The check keeps a humanoid that is already down, or still getting up, from being toggled.
    if (core->ragdollHelper && !core->ragdollHelper->ragdolled())
        core->ToggleRagdoll();
}

} // namespace Gaitwerk::Weapon
