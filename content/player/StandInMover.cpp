/*
 * Sets the body's horizontal velocity from the move axes, leaving its vertical velocity alone.
 */
#include "content/player/StandInMover.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

void StandInMover::FixedUpdate()
{
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body == nullptr)
        return;
    Vector3 move(Input::GetAxisRaw("Horizontal"), 0.0f, Input::GetAxisRaw("Vertical"));
    // Both axes at 1 would walk about 1.41 times too fast.
    if (move.sqrMagnitude() > 1.0f)
        move = move.normalized();
    const Vector3 velocity = body->velocity();
    body->SetVelocity({move.x * speed, velocity.y, move.z * speed});
}
