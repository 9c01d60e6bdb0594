#pragma once

#include "engine/math/Vector3.h"

class Rigidbody;

namespace Gaitwerk::Core::Helpers {

// The damped lift of water on a body, a continuous force at `point`: from nothing while the point
// is `floatHeight` above `waterLevel` it grows with the depth, reaching the size of gravity at the
// surface, less the body's vertical speed times `bounceDamp`. Out of the water, or with no depth
// to grow over (a `floatHeight` of 0 or less), there is none.
void ApplyBuoyancy(Rigidbody& body, const Vector3& point, float waterLevel, float floatHeight,
                   float bounceDamp);

} // namespace Gaitwerk::Core::Helpers
