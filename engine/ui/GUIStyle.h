#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

// How an immediate-mode label is drawn. A font size of 0 means the backend's default size.
struct GUIStyle
{
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
};
