#pragma once

enum class AnimatorControllerParameterType
{
    Float,
    Int,
    Bool,
    // A bool that the transition using it clears when it is taken.
    Trigger,
};
