/*
 * Eases the model towards one world target at a time in the physics step. Play and NextState
 * compute that target from the current point and the reference, and FixedUpdate only closes in on
 * it. Arrival is not tested, so a stage lasts until NextState is called.
 */
#include "kit/player/TransformPathMaker.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Gaitwerk::Player {

void TransformPathMaker::Start()
{
    rb = GetComponent<Rigidbody>();
}

void TransformPathMaker::FixedUpdate()
{
    if (play)
        MoveTo();
}

bool TransformPathMaker::HasPoint(int stage) const
{
    return stage >= 0 && stage < static_cast<int>(points.size());
}

void TransformPathMaker::MoveTo()
{
    // A stage without a rate stays where it is.
    if (!HasPoint(state) || state >= static_cast<int>(pointsTime.size()))
        return;
    // A rate of 5 with a 0.02 s step covers a tenth of the remaining way. The clamp keeps a high
    // rate from overshooting.
    const float share = Mathf::Clamp01(pointsTime[static_cast<size_t>(state)] * Time::deltaTime());
    transform().SetPosition(Vector3::Lerp(transform().position(), correctPosition, share));
}

void TransformPathMaker::CorrectPosition()
{
    // Callers check the stage and the reference first. The target is fixed here, so a reference
    // that moves later shifts it only at the next stage.
    const Vector3 point = points[static_cast<size_t>(state)];
    const Vector3 origin = reference->position();
    const Vector3 right = reference->right();
    const Vector3 forward = reference->forward();
    correctPosition = {origin.x + right.x * point.x + forward.x * point.z, point.y,
                       origin.z + right.z * point.x + forward.z * point.z};
}

void TransformPathMaker::Play()
{
    if (play)
        return;
    if (!HasPoint(state) || !reference) {
        Debug::LogError(
            Format("[TransformPathMaker] {0} has no reference or no point {1} to move to", name(), state));
        return;
    }
    CorrectPosition();
    if (rb)
        rb->isKinematic = true;
    play = true;
}

void TransformPathMaker::NextState()
{
    if (state >= static_cast<int>(points.size()))
        return;
    ++state;
    if (HasPoint(state) && reference)
        CorrectPosition();
    else
        Reset();
}

void TransformPathMaker::Reset()
{
    if (rb)
        rb->isKinematic = false;
    state = 0;
    play = false;
}

} // namespace Gaitwerk::Player
