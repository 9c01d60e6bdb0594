#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

class Canvas;
class RectTransform;

// Something drawn in its object's rectangle. A graphic with `raycastTarget` is what pointer hits
// find; the controls and handlers above it in the hierarchy receive the events.
class Graphic : public Behaviour
{
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // None when the object's transform is not a rectangle; such a graphic is never hit.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;
};
