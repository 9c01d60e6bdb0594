#pragma once

#include "engine/physics/detail/Touch.h"
#include "engine/physics/detail/TouchEvent.h"

#include <map>
#include <vector>

class btCollisionWorld;

namespace PhysicsDetail {

struct ColliderEntry;
class CollisionRules;
class PhysicsRegistry;

// The trigger overlaps and collision contacts after each step, compared with those after the step
// before: a pair found now is an enter or a stay, a pair no longer found an exit. Trigger pairs need
// a rigid body on one side (a kinematic one counts); collision pairs need a dynamic body on one side
// and surfaces within the contact offset. Both follow the collision rules.
class ContactTracker
{
public:
    ContactTracker(btCollisionWorld& queries, const PhysicsRegistry& registry, const CollisionRules& rules);

    // The step's messages: collisions first, then triggers, each in pair order.
    std::vector<TouchEvent> Update();
    // A collider switched off leaves its pairs without an exit message.
    void Forget(int colliderId);

private:
    using Touches = std::map<TouchKey, Touch>;

    void FindTriggerTouches(const ColliderEntry& self, Touches& found) const;
    void FindCollisionTouches(const ColliderEntry& self, Touches& found) const;
    static Touch& TouchOf(Touches& touches, const ColliderEntry& a, const ColliderEntry& b);
    static void Compare(Touches& before, Touches& now, bool trigger, std::vector<TouchEvent>& events);

    btCollisionWorld& _queries;
    const PhysicsRegistry& _registry;
    const CollisionRules& _rules;
    Touches _triggers;
    Touches _collisions;
};

} // namespace PhysicsDetail
