#pragma once

class Collider;

namespace PhysicsDetail {

class PhysicsRegistry;
struct TouchEvent;

// Hands a step's trigger and collision messages to the components. Each message goes to every
// active and enabled component of both colliders' objects and, for a collider on a child of its
// rigid body, of the body's object too; the lower collider's side hears it first. A collider
// switched off meanwhile, by an earlier message of the same step included, sends and receives
// nothing more.
class ContactDispatch
{
public:
    explicit ContactDispatch(const PhysicsRegistry& registry);

    void Deliver(const TouchEvent& event) const;

private:
    void DeliverTo(Collider& self, Collider& other, const TouchEvent& event, bool selfIsLow) const;

    const PhysicsRegistry& _registry;
};

} // namespace PhysicsDetail
