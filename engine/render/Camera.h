#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

class RenderTexture;

// A perspective view from its object's position along its forward axis, over the whole screen.
// Viewport space is 0..1 from the bottom-left corner, screen space is pixels from the bottom-left
// corner; in both, z is the distance along the view's forward axis (negative behind the camera).
class Camera : public Behaviour
{
public:
    // What the picture starts from: the scene's sky, or `backgroundColor` (alpha included, so a
    // picture of one object can have a see-through background).
    enum class ClearFlags
    {
        Skybox,
        SolidColor,
    };

    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // When set, the camera draws into it, and not onto the screen; a created one also sets the
    // camera's pixel size.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; none if
    // there is no such camera.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
    // From the near plane through the point; screen z is ignored.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    Ray ViewportPointToRay(const Vector2& viewportPoint) const;

    // For the drawing backend: world to view space (OpenGL's, looking down -Z) and view to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

private:
    float TanHalfFieldOfView() const;
};
