#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

// A sprite tinted by the colour; a filled image shows only the `fillAmount` part of it; a sliced
// one keeps its sprite's border at one canvas unit a pixel and stretches only the middle (a
// rectangle too small for the border shrinks it evenly to fit).
class Image : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Filled,
        Sliced,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial360,
    };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;

    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1; not-a-number gives 0.
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1.0f;
};
