/*
 * Derives world placement by walking the parent chain and turns world settings back into local
 * values, which are the only ones stored. Setters end in Touch, which stamps this transform alone,
 * so readers of world values must compare against hierarchyChangedAt. SetParent and the destructor
 * keep both sides of the parent and child links in step and raise the hierarchy version.
 * Transforms do not own their children.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace {
// An axis scaled by 0 has lost its coordinate, so it gives 0 instead of infinity or NaN.
Vector3 DivideSafe(const Vector3& v, const Vector3& scale)
{
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

// How much a parent of that scale stretches each axis of a child turned by `localRotation`, so that
// a child turned against a stretched parent keeps its size along its own axes.
Vector3 ScaleAlongAxes(const Vector3& parentScale, const Quaternion& localRotation)
{
    // With a parent scale of (2, 1, 1) and a child turned 90 degrees about z, the child's x axis
    // lies along the parent's y and gives 1, while its y axis gives 2.
    auto along = [&](const Vector3& axis) {
        return Vector3::Scale(parentScale, localRotation * axis).magnitude();
    };
    return {along(Vector3::right()), along(Vector3::up()), along(Vector3::forward())};
}
} // namespace

// The children live on as roots. They keep their local values, so their world pose may jump, and
// each is stamped for that.
Transform::~Transform()
{
    ++_hierarchyVersion;
    for (Transform* child : _children) {
        child->_parent = nullptr;
        child->Touch();
    }
    DetachFromParent();
}

void Transform::SetLocalPosition(const Vector3& position)
{
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    _localRotation = rotation.normalized();
    Touch();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    _localScale = scale;
    Touch();
}

// A parent's change does not stamp its children, hence the walk upward. A world value cached when
// changeCount was 40 is stale once this answers 41 or more.
std::uint64_t Transform::hierarchyChangedAt() const
{
    std::uint64_t latest = _changedAt;
    for (const Transform* t = _parent; t != nullptr; t = t->_parent)
        latest = std::max(latest, t->_changedAt);
    return latest;
}

Vector3 Transform::position() const
{
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const
{
    // The parent's turn stands on the left because it applies after the local one.
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

// Each setter converts through the parent only, so neither undoes the other.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for turned children
// under uneven scales.
Vector3 Transform::lossyScale() const
{
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetForward(const Vector3& forward)
{
    SetRotation(Quaternion::LookRotation(forward));
}

// Scales, turns, then moves, and hands the result to the parent. With position (1, 0, 0), scale 2
// and no rotation or parent, the point (1, 0, 0) becomes (3, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& point) const
{
    const Vector3 local = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::TransformVector(const Vector3& vector) const
{
    const Vector3 local = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent ? _parent->TransformVector(local) : local;
}

// Undoes the parents first, from the root down, then this transform's move, turn and scale in the
// reverse order of TransformPoint. With the values given there, (3, 0, 0) comes back as (1, 0, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return DivideSafe(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// Undoes rotation only; scale has no effect, unlike in InverseTransformVector.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DivideSafe(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(const Vector3& translation, bool relativeToSelf)
{
    SetPosition(position() + (relativeToSelf ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf)
{
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (relativeToSelf)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp)
{
    const Vector3 direction = worldPoint - position();
    // Closer than 0.00001 units there is no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-10f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // Refusing itself and its own descendants keeps the chain free of cycles, on which every walk
    // to the root would never end.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this)))
        return;
    // Must be read before detaching, while the old parent still counts.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    ++_hierarchyVersion;
    Touch();
    if (_parent != nullptr)
        _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The local rotation has to be set by now, since the stretch is measured along the child's
        // turned axes. A world scale of 1 under a parent scaled 2 gives 0.5.
        _localScale = _parent ? DivideSafe(worldScale, ScaleAlongAxes(_parent->lossyScale(), _localRotation))
                              : worldScale;
        Touch();
    }
}

// Leaves raising the hierarchy version to its callers.
void Transform::DetachFromParent()
{
    if (_parent == nullptr)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->_parent != nullptr)
        t = t->_parent;
    return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        if (t == &other)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A failed branch does not end the search: with two children named A, of which only the
        // second holds B, "A/B" is still found.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const
{
    if (_parent == nullptr)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (_parent == nullptr)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A. Out of
    // range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    // Larger than any real child count, so the clamp puts it at the end.
    SetSiblingIndex(1 << 30);
}

void Transform::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}
