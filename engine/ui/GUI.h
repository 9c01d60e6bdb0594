#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/GUILabel.h"
#include "engine/ui/GUIStyle.h"

#include <string>
#include <vector>

// The immediate-mode interface that components use from OnGUI. Calls are collected into a list
// that the drawing backend draws after the pass; headless runs only collect. The backend clears
// the list before each pass.
class GUI
{
public:
    // Rectangles are in screen pixels with the origin at the top left.
    static void Label(const Rect& position, std::string text, const GUIStyle& style = GUIStyle());

    static const std::vector<GUILabel>& labels();
    static void BeginPass();
};
