#include "game/fishing/Rod.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/fishing/RodFloat.h"

namespace {
// The cast leaves the rod a moment after the finger is lifted, whatever the game's time scale.
constexpr float kThrowDelaySeconds = 0.3f;
} // namespace

void Rod::ThrowFloat(float power)
{
    Tweens::DelayedCall(
        kThrowDelaySeconds, [this, power] { LaunchFloat(power); }, true)
        .SetLink(gameObject());
}

void Rod::HideFloat()
{
    if (_rodFloat)
        _rodFloat->gameObject().SetActive(false);
    if (_line)
        _line->gameObject().SetActive(false);
}

Transform* Rod::RodFloatTransform() const
{
    return _rodFloat ? &_rodFloat->transform() : nullptr;
}

void Rod::LateUpdate()
{
    // After the animation has placed the tip for this frame.
    if (!_line || !_endOfRod || !_rodFloat || !_rodFloat->gameObject().activeInHierarchy())
        return;
    _line->SetPositions({_endOfRod->position(), _rodFloat->transform().position()});
}

void Rod::LaunchFloat(float power)
{
    if (!_rodFloat || !_endOfRod) {
        Debug::LogError("The rod has no float or no tip to throw it from");
        return;
    }
    _rodFloat->gameObject().SetActive(true);
    if (_line)
        _line->gameObject().SetActive(true);
    _rodFloat->transform().SetPosition(_endOfRod->position());
    _rodFloat->Throw(power * _powerMultiplier, *_endOfRod);
}
