/*
 * Works out how many screen pixels one canvas unit takes, and has the canvas on the same object
 * refresh when the scaler is switched on or off.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace {
float PositiveOrOne(float factor)
{
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}
} // namespace

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return PositiveOrOne(scaleFactor);
    // Written as a negated "greater than" so that a NaN resolution is rejected too, before the
    // divisions and logarithms.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || screenWidth <= 0 ||
        screenHeight <= 0)
        return 1.0f;
    const float widthLog = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float heightLog = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // Blending logarithms makes doubling and halving cancel out: 2560x360 against 1280x720 has
    // logs 1 and -1, so a match of 0.5 gives 2^0 = 1, where averaging the ratios would give 1.25.
    const float match = std::isfinite(matchWidthOrHeight) ? Mathf::Clamp01(matchWidthOrHeight) : 0.5f;
    return PositiveOrOne(std::exp2(Mathf::Lerp(widthLog, heightLog, match)));
}

void CanvasScaler::RefreshCanvas()
{
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->Refresh();
}

void CanvasScaler::OnEnable()
{
    RefreshCanvas();
}

void CanvasScaler::OnDisable()
{
    RefreshCanvas();
}
