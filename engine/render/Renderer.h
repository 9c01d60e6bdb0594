#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

// Something the drawing backend draws for its object while it is enabled; the data side only.
class Renderer : public Behaviour
{
public:
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, none when the renderer has no material.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
};
