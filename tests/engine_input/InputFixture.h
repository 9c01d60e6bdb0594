/*
 * Gives input tests the shared InputSystem as a member, on top of EngineFixture.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

class InputFixture : public EngineFixture
{
protected:
    static constexpr float kEighth = 0.125f;

    InputSystem& input = InputSystem::Get();
};
