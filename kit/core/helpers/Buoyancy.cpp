#include "kit/core/helpers/Buoyancy.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Gaitwerk::Core::Helpers {

void ApplyBuoyancy(Rigidbody& body, const Vector3& point, float waterLevel, float floatHeight,
                   float bounceDamp)
{
    // No depth to grow over gives no lift, rather than an infinite one.
    if (!(floatHeight > 0.0f))
        return;
    const float lift = 1.0f - (point.y - waterLevel) / floatHeight;
    if (!(lift > 0.0f))
        return;
    const float damped = lift - body.velocity().y * bounceDamp;
    body.AddForceAtPosition(-Physics::gravity() * damped, point, ForceMode::Force);
}

} // namespace Gaitwerk::Core::Helpers
