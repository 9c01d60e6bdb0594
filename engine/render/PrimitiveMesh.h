#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

#include <memory>

// The built-in shapes as meshes; triangles wind clockwise seen from outside.
class PrimitiveMesh
{
public:
    // One shared mesh per shape.
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    // A new mesh of the shape, for code that changes it.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
};
