#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SkinItem;

// Gives its owner the target's colour each time the target's colour changes, while enabled.
class ColorFollower : public Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SkinItem> _target;
    Ref<SkinItem> _owner;

private:
    void Target_OnColorChanged();
};
