#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A billboard: keeps the rotation of the main camera that existed when it started.
class LookAtCameraAlways : public Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> _mainCamera;
};
