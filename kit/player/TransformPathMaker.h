#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

class Rigidbody;

namespace Gaitwerk::Player {

// Moves the model through a list of points, one per stage, while holding its rigid body kinematic;
// animation events start the move and advance the stages. A point's x and z are offsets along the
// reference's right and forward, its y an absolute height.
class TransformPathMaker : public Behaviour
{
public:
    // Starts at the stage `state` holds; a move under way goes on unchanged.
    void Play();
    // The next stage, or the end of the move after the last.
    void NextState();
    // Back to idle at stage 0 with the body dynamic again.
    void Reset();

    void Start() override;
    void FixedUpdate() override;

    bool play = false;
    Ref<Transform> reference;
    int state = 0;
    std::vector<Vector3> points;
    // Per stage, the share of the remaining way covered per second.
    std::vector<float> pointsTime;
    // The world target of the current stage.
    Vector3 correctPosition;
    Quaternion correctRotation{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void MoveTo();
    void CorrectPosition();
    bool HasPoint(int stage) const;

    Ref<Rigidbody> rb;
};

} // namespace Gaitwerk::Player
