#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// Places the children of its rectangle in cells of a fixed size, row after row from the top left,
// every frame before drawing: entries built at run time need no placement of their own. Children
// going away this frame leave their cells to the ones that replace them.
class FixedGrid : public Behaviour
{
public:
    void LateUpdate() override;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{10.0f, 10.0f};
    int columns = 1;
};
