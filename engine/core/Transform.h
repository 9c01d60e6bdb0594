#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Position, rotation and scale of an object relative to its parent. World values are derived from
// the parent chain each time they are read. Every change of a local value or of the parent is
// stamped from one count that only grows, so that a reader can tell cheaply whether a world value
// it keeps is still current.
class Transform : public Component
{
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& forward);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return _parent; }
    // Grows whenever any transform gets another parent or goes, so that what is derived from the
    // hierarchy (a collider's rigid body) can be kept until it changes.
    static std::uint64_t hierarchyVersion() { return _hierarchyVersion; }
    // With `worldPositionStays` the world pose is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;

    // The stamp of this transform's latest change, and the latest of it and every transform above it.
    std::uint64_t changedAt() const { return _changedAt; }
    std::uint64_t hierarchyChangedAt() const;
    // The stamp the next change will exceed: a world value read now is current until a stamp of its
    // hierarchy passes it.
    static std::uint64_t changeCount() { return _changeCount; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    void DetachFromParent();
    void Touch() { _changedAt = ++_changeCount; }

    static inline std::uint64_t _changeCount = 0;

    static inline std::uint64_t _hierarchyVersion = 0;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _changedAt = ++_changeCount;
};

#include "engine/core/GameObject.h"
