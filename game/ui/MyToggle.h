#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Image;

// The look of a switch: green when on, grey with a "disabled" cover when off.
class MyToggle : public Behaviour
{
public:
    void Start() override;
    void OnChanged(bool isActive);

    Ref<Image> _bg;
    Ref<GameObject> _disabledToggle;
};
