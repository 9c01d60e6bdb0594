#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

// A label. The text is drawn as it stands, never read as a format.
class Text : public Graphic
{
public:
    Text() { color = Color::black(); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};
