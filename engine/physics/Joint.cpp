/*
 * Registers the joint while it is enabled; disabling never creates a world.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

void Joint::OnEnable()
{
    PhysicsWorld::Get().AddJoint(*this);
}

void Joint::OnDisable()
{
    if (PhysicsWorld* world = PhysicsWorld::Find())
        world->RemoveJoint(*this);
}
