#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace PhysicsDetail {

struct BodyEntry;
class WorldSync;

// A body's motion around Bullet's step: the forces, moves and sleep requests that its rigid body
// collected since the last step go in before the step, the pose and the velocities come back out
// after it. Drag damps velocity as v *= 1 / (1 + drag * dt) after the step's forces.
class BodyMotion
{
public:
    explicit BodyMotion(WorldSync& sync);

    void ApplyPending(BodyEntry& body, float seconds);
    // Every body in the world, parents before the bodies below them: writing a body's pose moves
    // its children, which are then put where they were simulated.
    void WriteBack(const std::vector<std::unique_ptr<BodyEntry>>& bodies);

private:
    void WriteBack(BodyEntry& body);

    WorldSync& _sync;
    // Depth in the hierarchy and body, kept between steps so that ordering allocates nothing.
    std::vector<std::pair<int, BodyEntry*>> _order;
};

} // namespace PhysicsDetail
