/*
 * Builds each value tween as a Tweener with two closures: a capture that reads the start when play
 * begins, and an apply that writes the value for an eased progress. The two share a heap block, so
 * apply sees what capture stored. Register hands the tween to the TweenSystem and wraps it in a
 * handle. Transform tweens also set their transform as the target and hold it through a Ref, which
 * they check before writing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace {
Tween Register(std::shared_ptr<TweenCore> core)
{
    // The system gets its own share of the core, so the tween keeps running when the caller drops
    // the handle.
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

// Lands exactly on `b` at the end, where a + (b - a) could round past it.
template <typename T>
T Interpolate(const T& a, const T& b, float t)
{
    if (t == 1.0f)
        return b;
    // float has no static member to call, so it goes through Mathf. Neither form clamps, which
    // lets an overshooting ease pass the end: 0 to 10 at 1.2 gives 12.
    if constexpr (std::is_same_v<T, float>)
        return Mathf::LerpUnclamped(a, b, t);
    else
        return T::LerpUnclamped(a, b, t);
}

// Common base of the float, vector and colour tweens. If either function is empty, nothing is
// registered and the caller gets a default-constructed handle.
template <typename T>
Tween ValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration)
{
    if (!getter || !setter) {
        Debug::LogError("A value tween needs both a getter and a setter");
        return {};
    }
    struct Path
    {
        T start{};
        T end{};
    };
    // Shared by pointer, since capture and apply would otherwise each hold a Path of their own and
    // the start read by one would never reach the other.
    auto path = std::make_shared<Path>();
    auto capture = [getter, path, end](bool relative) {
        path->start = getter();
        // A relative end is an offset from the value just read: with start 3 and end 2 the tween
        // runs to 5, otherwise to 2.
        path->end = relative ? path->start + end : end;
    };
    auto apply = [setter, path](float eased, float increments) {
        T value = Interpolate(path->start, path->end, eased);
        // Each loop already added shifts the value by the whole distance: from 2 to 5 at eased 0.5
        // with increments 2 gives 3.5 + 6 = 9.5.
        if (increments != 0.0f)
            value = value + (path->end - path->start) * increments;
        setter(value);
    };
    return Register(std::make_shared<Tweener>(duration, std::move(capture), std::move(apply)));
}

// A ValueTween over one property of a transform. The closures look the transform up at each call:
// once it is gone the setter does nothing and the getter returns a default value instead of
// dereferencing it.
template <typename T, typename Read, typename Write>
Tween TransformTween(Transform& transform, Read read, Write write, const T& end, float duration)
{
    const Ref<Transform> ref(transform);
    Tween tween = ValueTween<T>([ref, read] { return ref ? read(*ref) : T{}; },
                                [ref, write](T value) {
                                    if (Transform* target = ref.get())
                                        write(*target, value);
                                },
                                end, duration);
    return tween.SetTarget(transform);
}

// Each write reads the current position again and replaces a single component, so the other axes
// stay free for other code. A MoveX and a MoveY on the same transform therefore combine.
Tween WorldAxisMove(Transform& transform, float Vector3::*axis, float end, float duration)
{
    return TransformTween<float>(
        transform, [axis](const Transform& t) { return t.position().*axis; },
        [axis](Transform& t, float value) {
            Vector3 position = t.position();
            position.*axis = value;
            t.SetPosition(position);
        },
        end, duration);
}

// The same read, replace and write as WorldAxisMove, on the position relative to the parent.
Tween LocalAxisMove(Transform& transform, float Vector3::*axis, float end, float duration)
{
    return TransformTween<float>(
        transform, [axis](const Transform& t) { return t.localPosition().*axis; },
        [axis](Transform& t, float value) {
            Vector3 position = t.localPosition();
            position.*axis = value;
            t.SetLocalPosition(position);
        },
        end, duration);
}

// A turn from the start rotation about one axis; angles past the end (overshooting eases, added
// loops) keep turning the same way.
Tween RotationTween(Transform& transform, bool local, const Quaternion& end, float duration)
{
    struct Arc
    {
        Quaternion start;
        Quaternion end;
        Vector3 axis;
        float degrees = 0.0f;
    };
    const Ref<Transform> ref(transform);
    auto arc = std::make_shared<Arc>();
    auto capture = [ref, local, arc, end](bool relative) {
        arc->start = local ? ref->localRotation() : ref->rotation();
        // Multiplying on the right applies the offset about the axes of the start rotation, not
        // those of the world.
        arc->end = relative ? arc->start * end : end;
        Quaternion delta = (arc->end * Quaternion::Inverse(arc->start)).normalized();
        // A quaternion and its negation are the same rotation; the one with w >= 0 turns by 180
        // degrees at most. A 270 degree turn has w = cos(135) = -0.707, and negated it becomes 90
        // degrees the other way.
        if (delta.w < 0.0f)
            delta = {-delta.x, -delta.y, -delta.z, -delta.w};
        // w is the cosine of half the angle. Rounding can push it just past 1, where acos would
        // return NaN.
        arc->degrees = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
        arc->axis = Vector3(delta.x, delta.y, delta.z);
    };
    auto apply = [ref, local, arc](float eased, float increments) {
        Transform* target = ref.get();
        if (target == nullptr)
            return;
        // The plain end is written as stored, without the rounding of rebuilding it from the
        // angle. Otherwise the angle grows with the loops: an arc of 90 degrees at eased 0.5 with
        // increments 1 turns 135.
        const Quaternion rotation =
            eased == 1.0f && increments == 0.0f
                ? arc->end
                : Quaternion::AngleAxis(arc->degrees * (eased + increments), arc->axis) * arc->start;
        if (local)
            target->SetLocalRotation(rotation);
        else
            target->SetRotation(rotation);
    };
    return Register(std::make_shared<Tweener>(duration, std::move(capture), std::move(apply)))
        .SetTarget(transform);
}

// Offset of a punch at a progress: waypoints 0, +punch, then ever smaller swings alternating in
// sign (the opposite side scaled by elasticity), and 0 again at the end.
Vector3 PunchOffset(const Vector3& punch, int swings, float elasticity, float progress)
{
    if (progress >= 1.0f)
        return Vector3::zero();
    // Amplitudes fall evenly from 1. With 4 swings and elasticity 0.5, waypoints 0 to 4 are 0, 1,
    // -1/3, 1/3 and 0 times the punch.
    const auto waypoint = [&](int index) {
        if (index <= 0 || index >= swings)
            return Vector3::zero();
        const float amplitude = 1.0f - static_cast<float>(index - 1) / static_cast<float>(swings - 1);
        return punch * (index % 2 == 1 ? amplitude : -elasticity * amplitude);
    };
    // Splits the progress into a segment and the way through it: 0.625 of 4 swings is 2.5, halfway
    // between waypoints 2 and 3. The cap on the segment covers a product that rounds up to
    // `swings`.
    const float position = Mathf::Clamp01(progress) * static_cast<float>(swings);
    const int segment = std::min(Mathf::FloorToInt(position), swings - 1);
    return Vector3::LerpUnclamped(waypoint(segment), waypoint(segment + 1),
                                  position - static_cast<float>(segment));
}

// Height of the hops over the straight way, 0 at every landing and 1 at every top.
float HopHeight(float progress, int jumps)
{
    // The clamp keeps an overshooting ease at height 0. With 3 jumps, progress 0.5 gives 1.5, the
    // top of the second hop.
    const float hops = Mathf::Clamp01(progress) * static_cast<float>(jumps);
    const float within = hops - std::floor(hops);
    return 4.0f * within * (1.0f - within);
}
} // namespace

// Writes all three axes each time, so unlike MoveX it replaces what other code did to the position
// in between.
Tween Tweens::Move(Transform& transform, const Vector3& end, float duration)
{
    return TransformTween<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& value) { t.SetPosition(value); }, end, duration);
}

Tween Tweens::MoveX(Transform& transform, float end, float duration)
{
    return WorldAxisMove(transform, &Vector3::x, end, duration);
}

Tween Tweens::MoveY(Transform& transform, float end, float duration)
{
    return WorldAxisMove(transform, &Vector3::y, end, duration);
}

Tween Tweens::MoveZ(Transform& transform, float end, float duration)
{
    return WorldAxisMove(transform, &Vector3::z, end, duration);
}

Tween Tweens::LocalMove(Transform& transform, const Vector3& end, float duration)
{
    return TransformTween<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& value) { t.SetLocalPosition(value); }, end, duration);
}

Tween Tweens::LocalMoveX(Transform& transform, float end, float duration)
{
    return LocalAxisMove(transform, &Vector3::x, end, duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration)
{
    return LocalAxisMove(transform, &Vector3::y, end, duration);
}

Tween Tweens::LocalMoveZ(Transform& transform, float end, float duration)
{
    return LocalAxisMove(transform, &Vector3::z, end, duration);
}

// The angles become a single rotation before the turn is measured, so full turns are lost: from no
// rotation, 270 degrees about one axis turns 90 the other way and 360 gives no visible turn.
Tween Tweens::Rotate(Transform& transform, const Vector3& endEulerDegrees, float duration)
{
    return RotationTween(transform, false, Quaternion::Euler(endEulerDegrees), duration);
}

Tween Tweens::Rotate(Transform& transform, const Quaternion& end, float duration)
{
    return RotationTween(transform, false, end, duration);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& endEulerDegrees, float duration)
{
    return RotationTween(transform, true, Quaternion::Euler(endEulerDegrees), duration);
}

Tween Tweens::LocalRotate(Transform& transform, const Quaternion& end, float duration)
{
    return RotationTween(transform, true, end, duration);
}

Tween Tweens::Scale(Transform& transform, const Vector3& end, float duration)
{
    return TransformTween<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& value) { t.SetLocalScale(value); }, end, duration);
}

Tween Tweens::Scale(Transform& transform, float end, float duration)
{
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity)
{
    // With fewer than 2 swings every waypoint would be 0 and nothing would move. Vibrato 8 over
    // 0.4 s is 3.2, cut to 3.
    const int swings = std::max(2, Mathf::TruncateToInt(static_cast<float>(vibrato) * duration));
    // Above 1 a back swing could outgrow the swing before it; below 0 it would go to the same side
    // as the punch.
    const float backSwing = Mathf::Clamp01(elasticity);
    const Ref<Transform> ref(transform);
    auto start = std::make_shared<Vector3>();
    // The relative flag is ignored because the punch is already an offset from the captured scale.
    auto capture = [ref, start](bool) { *start = ref->localScale(); };
    // The loop increments are ignored too, so each loop swings about the same start scale.
    auto apply = [ref, start, punch, swings, backSwing](float eased, float) {
        if (Transform* target = ref.get())
            target->SetLocalScale(*start + PunchOffset(punch, swings, backSwing, eased));
    };
    return Register(std::make_shared<Tweener>(duration, std::move(capture), std::move(apply)))
        .SetTarget(transform);
}

Tween Tweens::Jump(Transform& transform, const Vector3& end, float jumpPower, int numJumps, float duration)
{
    struct Path
    {
        Vector3 start;
        Vector3 end;
    };
    // A count of 0 would leave the way flat.
    const int jumps = std::max(1, numJumps);
    const Ref<Transform> ref(transform);
    auto path = std::make_shared<Path>();
    auto capture = [ref, path, end](bool relative) {
        path->start = ref->position();
        path->end = relative ? path->start + end : end;
    };
    auto apply = [ref, path, jumpPower, jumps](float eased, float increments) {
        Transform* target = ref.get();
        if (target == nullptr)
            return;
        Vector3 position =
            Interpolate(path->start, path->end, eased) + (path->end - path->start) * increments;
        // The hop is added along world y on top of the straight way. From y 0 to 2 with power 3
        // and one jump, eased 0.5 gives 1 + 3 = 4.
        position.y += jumpPower * HopHeight(eased, jumps);
        target->SetPosition(position);
    };
    return Register(std::make_shared<Tweener>(duration, std::move(capture), std::move(apply)))
        .SetTarget(transform);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    return ValueTween<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                 float duration)
{
    return ValueTween<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                 float duration)
{
    return ValueTween<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                 float duration)
{
    return ValueTween<Color>(std::move(getter), std::move(setter), end, duration);
}

// Registered while still empty. Its time starts in the next frame's pass, which leaves the rest of
// this frame for appending to it.
Sequence Tweens::CreateSequence()
{
    auto core = std::make_shared<SequenceCore>();
    TweenSystem::Get().Add(core);
    return Sequence(std::move(core));
}

// A sequence of an interval and a callback, so the pending call can be handled like any tween. No
// target is set here: what the callback captures must stay valid until it runs, unless the caller
// ends the tween first.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    Sequence call = CreateSequence();
    call.AppendInterval(seconds).AppendCallback(std::move(callback));
    call.SetUpdate(ignoreTimeScale);
    return call;
}

int Tweens::Kill(Object& target, bool complete)
{
    return TweenSystem::Get().Kill(target, complete);
}
