#pragma once

// Values that more than one part of the simulation must agree on.
namespace PhysicsDetail {

// Surfaces this close count as touching for collision messages, so that a resting body keeps its
// contact while the solver lets it hover a hair above the ground. Sleeping bodies this close to
// something that moves are woken.
inline constexpr float kContactOffset = 0.01f;

// User index of the objects in the dynamics world: a rigid body points at its BodyEntry, a static
// collider at its ColliderEntry.
inline constexpr int kBodyObject = 1;
inline constexpr int kStaticObject = 2;

} // namespace PhysicsDetail
