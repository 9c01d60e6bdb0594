/*
 * Each enabling starts a delayed call, linked to the object, that deactivates it.
 */
#include "game/ui/SelfDisable.h"

#include "engine/tween/Tweens.h"

void SelfDisable::OnEnable()
{
    GameObject& object = gameObject();
    Tweens::DelayedCall(
        _time, [&object] { object.SetActive(false); }, true)
        .SetLink(object);
}
