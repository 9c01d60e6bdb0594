#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

// Sets the scale factor of the canvas on its object from the screen size.
//
// ScaleWithScreenSize (the default): the layout is made for `referenceResolution`; the factor
// blends the width ratio and the height ratio (screen / reference) on a logarithmic scale by
// `matchWidthOrHeight` (0 follows the width, 1 the height, 0.5 halfway in powers of two):
// factor = 2 ^ lerp(log2(width ratio), log2(height ratio), match). 1920x1080 against 1280x720 gives 1.5.
// ConstantPixelSize: the factor is `scaleFactor`.
class CanvasScaler : public Behaviour
{
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;

    // Always a positive finite number: a degenerate setting gives 1.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCanvas();
};
