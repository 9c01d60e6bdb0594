/*
 * Drives the float's rigid body through a cast: `Throw` makes it dynamic and pushes it, and the
 * first trigger on a `checkLayers` layer leads to `Land`, which reports the surface and freezes
 * the body.
 */
#include "game/fishing/RodFloat.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Share of the throw power that spins the float.
constexpr float kSpinPerPower = 0.2f;

bool InMask(int mask, int layer)
{
    // Layer 4 tests bit 16. The range check comes first because shifting by a negative count or by
    // 32 and more is undefined.
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}
} // namespace

void RodFloat::Throw(float power, Transform& playerTransform)
{
    if (!_rb) {
        Debug::LogError("Rigidbody не назначен!");
        return;
    }
    Rigidbody& body = *_rb;
    // Leftover motion is cleared so that the impulse alone sets the speed.
    body.SetVelocity(Vector3::zero());
    body.SetAngularVelocity(Vector3::zero());
    // A positive turn about the right axis pitches forward down, so the raise is a negative turn.
    const Vector3 direction =
        Quaternion::AngleAxis(-throwAngle, playerTransform.right()) * playerTransform.forward();
    // A kinematic body ignores forces, and `Land` leaves it kinematic, so this must precede
    // `AddForce`.
    body.isKinematic = false;
    body.useGravity = true;
    body.AddForce(direction * power, ForceMode::Impulse);
    body.AddTorque(Random::insideUnitSphere() * power * kSpinPerPower, ForceMode::Impulse);
}

void RodFloat::OnTriggerEnter(Collider& other)
{
    const GameObject& surface = other.gameObject();
    if (!InMask(checkLayers, surface.layer()))
        return;
    Debug::LogError(surface.name());
    Land(InMask(waterLayer, surface.layer()));
}

void RodFloat::Land(bool isWater)
{
    // Listeners run before the body is stopped, and also when there is no body.
    OnFloatOnSurface.Invoke(isWater);
    if (!_rb)
        return;
    Rigidbody& body = *_rb;
    body.SetVelocity(Vector3::zero());
    body.SetAngularVelocity(Vector3::zero());
    body.useGravity = false;
    body.isKinematic = true;
}
