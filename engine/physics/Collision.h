#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact report, seen from the object that receives it; every field describes the other side.
// Valid for the duration of the callback only.
struct Collision
{
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other body: the rigid body's object and transform when the collider has one, else the collider's.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other side's velocity minus the receiver's, as they moved into this physics step.
    Vector3 relativeVelocity;
    // Empty on exit.
    std::vector<ContactPoint> contacts;
};
