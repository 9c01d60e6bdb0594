#pragma once

#include "engine/render/Renderer.h"

// Draws the mesh of its object with its materials.
class MeshRenderer : public Renderer
{};
