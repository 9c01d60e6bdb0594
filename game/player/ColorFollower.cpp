/*
 * Listens to the target's colour event between enabling and disabling, and copies the colour when
 * the event comes. Enabling copies nothing by itself, so the owner keeps its colour until the next
 * change.
 */
#include "game/player/ColorFollower.h"

#include "game/player/SkinItem.h"

void ColorFollower::OnEnable()
{
    if (_target)
        _target->OnColorChanged.Add(this, &ColorFollower::Target_OnColorChanged);
}

void ColorFollower::OnDisable()
{
    if (_target)
        _target->OnColorChanged.Remove(this, &ColorFollower::Target_OnColorChanged);
}

void ColorFollower::Target_OnColorChanged()
{
    if (_owner && _target)
        _owner->SetColor(_target->Color());
}
