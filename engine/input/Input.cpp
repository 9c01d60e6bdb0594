/*
 * Answers the game's input queries from the InputSystem and keeps no state of its own. Mouse
 * buttons are first mapped to key codes and then take the same path as keys, so held, pressed and
 * released mean the same for both. The touch and axis queries read the system directly.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/input/InputSystem.h"

bool Input::GetKey(KeyCode key)
{
    return InputSystem::Get().IsHeld(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    return InputSystem::Get().WentDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return InputSystem::Get().WentUp(key);
}

bool Input::GetMouseButton(int button)
{
    return GetKey(InputSystem::MouseButtonKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(InputSystem::MouseButtonKey(button));
}

bool Input::GetMouseButtonUp(int button)
{
    return GetKeyUp(InputSystem::MouseButtonKey(button));
}

Vector3 Input::mousePosition()
{
    return Vector3(InputSystem::Get().pointerPosition());
}

Vector2 Input::mouseScrollDelta()
{
    return InputSystem::Get().scrollDelta();
}

int Input::touchCount()
{
    return static_cast<int>(InputSystem::Get().touches().size());
}

Touch Input::GetTouch(int index)
{
    const auto& touches = InputSystem::Get().touches();
    // Tested while still signed: cast to size_t, a negative index would become a huge one.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError(
            Format("Touch index {0} is out of range ({1} touches)", index, static_cast<int>(touches.size())));
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name)
{
    // The flag asks for the raw value; false gives the smoothed one.
    return InputSystem::Get().Axis(name, false);
}

float Input::GetAxisRaw(std::string_view name)
{
    return InputSystem::Get().Axis(name, true);
}
