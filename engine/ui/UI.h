#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

class Canvas;
class RectTransform;
class Transform;

// Building and finding user-interface objects.
class UI
{
public:
    // A new object with a rectangle transform on the "UI" layer, at anchored position (0, 0) in its
    // parent, with the default anchors and pivot (centre) and size (100, 100).
    static RectTransform& CreateObject(std::string name, Transform* parent = nullptr);
    // A root object with a canvas and a canvas scaler (reference 1280x720, match 0.5).
    static Canvas& CreateCanvas(std::string name = "Canvas");

    // The screen point at the centre of the object at `path` ("Canvas/FishingTapZone": a root object's
    // name, then child names): for a rectangle on an overlay canvas, its rectangle's centre; for any
    // other object, its position through the main camera when it lies in front of it. The first root
    // object of that name that has the rest of the path wins, active ones before inactive ones.
    static std::optional<Vector2> FindByPath(std::string_view path);
};
