#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Draws the text on its object four times more behind it, in `effectColor`, shifted by
// `effectDistance` (canvas units) to each diagonal, so that the text reads on any background. Its
// colour's alpha is taken with the text's own.
class Outline : public Behaviour
{
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, 1.0f};
};
