#pragma once

// How a force given to a rigid body turns into a change of its velocity within one physics step.
enum class ForceMode
{
    // A force in newtons over the step: dv = F / mass * dt.
    Force,
    // An acceleration over the step, whatever the mass: dv = a * dt.
    Acceleration,
    // A momentum change at once: dv = J / mass.
    Impulse,
    // A velocity change at once, whatever the mass: dv = v.
    VelocityChange,
};
