/*
 * Finds the rectangle and canvas of a graphic by looking them up on each call, without caching.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const
{
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const
{
    return GetComponentInParent<Canvas>();
}
