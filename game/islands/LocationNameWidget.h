/*
 * Declares a label that is filled by `SetLocation` and repositioned every frame in `LateUpdate`.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CanvasGroup;
class Image;
class Location;
class Text;

// An island's name label floating over the sea.
class LocationNameWidget : public Behaviour
{
public:
    void SetLocation(const Location& location);
    void LateUpdate() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;
    Ref<Image> _image;

private:
    // Copied from `TitlePoint`, so later moves of that point are not followed.
    Vector3 _worldPoint;
};
