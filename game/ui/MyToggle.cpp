/*
 * Listens to the Toggle on its own object and, at each change, recolours the background and
 * switches the cover the opposite way.
 */
#include "game/ui/MyToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void MyToggle::Start()
{
    if (Toggle* toggle = GetComponent<Toggle>())
        toggle->onValueChanged.AddListener(this, &MyToggle::OnChanged);
}

void MyToggle::OnChanged(bool isActive)
{
    if (_bg)
        _bg->color = isActive ? Color(0.0f, 1.0f, 0.0f, 1.0f) : Color(0.5f, 0.5f, 0.5f, 1.0f);
    if (_disabledToggle)
        _disabledToggle->SetActive(!isActive);
}
