#pragma once

#include "engine/math/Vector3.h"

#include <vector>

class BoxCollider;
class CapsuleCollider;
class MeshCollider;
class SphereCollider;

// The world-space triangles a navigation mesh is built from, wound so that their normal
// (Cross(b - a, c - a)) points out of the solid: a floor's top faces up, a box's underside down.
class NavMeshGeometry
{
public:
    // The static colliders (enabled, not triggers, no rigid body) on the layers of `layerMask`.
    static NavMeshGeometry Collect(int layerMask);

    const std::vector<float>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    bool empty() const { return _triangles.empty(); }

private:
    void AddBox(const BoxCollider& box);
    // Spheres and capsules as rings of a few segments: close enough for something to walk around.
    void AddRounded(const Vector3& centre, const Vector3& axis, float radius, float halfSegment);
    void AddSphere(const SphereCollider& sphere);
    void AddCapsule(const CapsuleCollider& capsule);
    void AddMesh(const MeshCollider& mesh);
    // Turns the triangle to face away from `inside`; degenerate and non-finite triangles are dropped.
    void AddOutward(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside);
    // A surface has no inside: it faces up, so either winding of a ground mesh is walkable.
    void AddUpward(const Vector3& a, const Vector3& b, const Vector3& c);
    void Add(const Vector3& a, const Vector3& b, const Vector3& c);

    std::vector<float> _vertices;
    std::vector<int> _triangles;
};
