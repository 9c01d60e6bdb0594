#pragma once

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
    void WriteBack(BodyEntry& body);

private:
    WorldSync& _sync;
};

} // namespace PhysicsDetail
