/*
 * Schedules the destruction once, in Start, so later changes to `time` are ignored.
 */
#include "kit/core/helpers/DestroyAfterTime.h"

#include "engine/core/GameObject.h"

namespace Gaitwerk::Core::Helpers {

void DestroyAfterTime::Start()
{
    Object::Destroy(gameObject(), time);
}

} // namespace Gaitwerk::Core::Helpers
