#include "game/ui/Bobbing.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void Bobbing::Awake()
{
    if (_picture)
        _rest = _picture->localPosition();
}

void Bobbing::OnEnable()
{
    if (!_picture)
        return;
    _picture->SetLocalPosition(_rest);
    // Real time: the tutorial also points while the game's time stands still.
    Tweens::LocalMoveY(*_picture, _rest.y + _height, _seconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true)
        .SetLink(gameObject());
}

void Bobbing::OnDisable()
{
    if (_picture)
        Tweens::Kill(*_picture);
}
