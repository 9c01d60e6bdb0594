#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/GUIStyle.h"

#include <string>

// One label of the immediate-mode pass, in screen pixels with the origin at the top left.
struct GUILabel
{
    Rect rect;
    std::string text;
    GUIStyle style;
};
