#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

class Object;
class Transform;

// Makes tweens. Every tween reads its start value when it begins (see Tween), eases with
// Easing::defaultEase unless told otherwise and runs on game time. Transform tweens target their
// transform: they stop, without callbacks, once it is destroyed.
class Tweens
{
public:
    // World and local position; the X, Y and Z forms move one axis and leave the others as they are.
    static Tween Move(Transform& transform, const Vector3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);

    // World and local rotation, the shortest way, to Euler angles in degrees or to a rotation.
    static Tween Rotate(Transform& transform, const Vector3& endEulerDegrees, float duration);
    static Tween Rotate(Transform& transform, const Quaternion& end, float duration);
    static Tween LocalRotate(Transform& transform, const Vector3& endEulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& end, float duration);

    // Local scale.
    static Tween Scale(Transform& transform, const Vector3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    // Swings the local scale out by `punch` and back about its start, ending exactly on it.
    // `vibrato` is swings per second (two at least); each swing is smaller than the one before, and
    // `elasticity` (0..1) scales the swings to the side opposite to `punch`, so with 0 the scale only
    // springs out and back. Punching by 0.4 for 0.4 s with vibrato 8 goes 1 -> 1.4 -> 0.8 -> 1.
    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // Moves the world position to `end` in `numJumps` hops (at least one), each a parabola whose top
    // lies `jumpPower` above the straight way; the ease shapes the whole way. Ends exactly on `end`.
    static Tween Jump(Transform& transform, const Vector3& end, float jumpPower, int numJumps,
                      float duration);

    // Any value through a getter and a setter, e.g. a fade: set a target with Tween::SetTarget when the
    // setter writes into an engine object, so that the tween stops once that object is gone.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                    float duration);

    static Sequence CreateSequence();
    // Runs `callback` once after `seconds` of real time (ignoreTimeScale) or game time.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale);

    // Kills the running tweens whose target is `target` or one of its components (a game object's
    // transform); returns how many.
    static int Kill(Object& target, bool complete = false);
};
