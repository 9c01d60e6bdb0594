#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

// A band of one colour drawn around what the named renderers show, as one figure: where two of them
// touch no band runs between them, so an item made of several segments is outlined as a whole.
// Drawn while the outline is enabled and on an active object, around those renderers that are drawn.
class MeshOutline : public Behaviour
{
public:
    enum class Mode
    {
        // The band shows also where other surfaces stand in front of the figure.
        OutlineAll,
        // The band shows only where nothing nearer hides it.
        OutlineVisible,
    };

    Mode mode = Mode::OutlineAll;
    Color color = Color::white();
    // Screen pixels; a width of zero or less draws nothing.
    float width = 2.0f;
    std::vector<Ref<Renderer>> renderers;
};
