#pragma once

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

class Mesh;

// Flat-shaded geometry built from convex pieces: every triangle has its own three vertices and its
// face's normal, so facets read as facets. Each piece is given a point inside it, and every
// triangle is turned to face away from that point, so callers need not mind the winding.
class LowPolyMesh
{
public:
    using Ring = std::vector<Vector3>;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& inside);
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Vector3& inside);
    // Rings of the same size joined in order into a tube, each quad turned away from the centre of
    // its two rings; a ring of one point closes its end in a tip, and the ends are capped.
    void AddLoft(const std::vector<Ring>& rings);
    // A convex outline given in order, made a slab of `thickness` across its plane.
    void AddPlate(const std::vector<Vector3>& outline, float thickness);
    void AddBox(const Vector3& centre, const Vector3& size);
    // A prism of `sides` sides around the axis from `start` to `end`, `startRadius` wide at its start
    // and `endRadius` at its end (0 makes a point).
    void AddPrism(const Vector3& start, const Vector3& end, float startRadius, float endRadius, int sides);

    bool empty() const { return _vertices.empty(); }
    int triangleCount() const { return static_cast<int>(_vertices.size() / 3); }
    std::shared_ptr<Mesh> ToMesh(const std::string& name) const;

    // A ring of `sides` points around `centre` across the Z axis, `width` wide along X and `height`
    // tall along Y, the first point at the top.
    static Ring Ellipse(const Vector3& centre, float width, float height, int sides);

private:
    void AddCap(const Ring& ring, const Vector3& inside);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
};
