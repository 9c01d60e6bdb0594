#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

// The mesh that the object's MeshRenderer draws.
class MeshFilter : public Component
{
public:
    std::shared_ptr<const Mesh> mesh;
};
