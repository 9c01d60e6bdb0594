#pragma once

// Kept for content that sets it; transforms always show the pose of the last physics step.
enum class RigidbodyInterpolation
{
    None,
    Interpolate,
    Extrapolate,
};
