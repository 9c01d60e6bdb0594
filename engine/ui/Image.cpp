/*
 * Keeps the fill amount within 0..1, even for NaN.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

#include <cmath>

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}
