/*
 * Converts points between world, viewport and screen space and builds the camera's rays and
 * matrices. World points are brought into the camera's unscaled view space and divided by the half
 * extents of the view at their depth; the way back multiplies by them. The screen variants only
 * add a scaling by the pixel size, which comes from the target texture or the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"

#include <cmath>

namespace {
// A point on the camera plane (depth 0) has no projection; it is taken as lying just in front.
constexpr float kMinimumDepth = 1e-6f;

float SafeDepth(float depth)
{
    if (std::fabs(depth) >= kMinimumDepth)
        return depth;
    // Keeps the sign, so a point just behind the camera stays behind; exactly 0 counts as in
    // front.
    return depth < 0.0f ? -kMinimumDepth : kMinimumDepth;
}
} // namespace

Camera* Camera::main()
{
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>(false))
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

int Camera::pixelWidth() const
{
    // A target texture that is set but not yet created is passed over, and the screen's size is
    // used.
    return targetTexture && targetTexture->IsCreated() ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const
{
    return targetTexture && targetTexture->IsCreated() ? targetTexture->height() : Screen::height();
}

float Camera::aspect() const
{
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::TanHalfFieldOfView() const
{
    return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const
{
    const Vector3 view = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
    const float depth = SafeDepth(view.z);
    // With a 60 degree field of view at depth 10 the half height is about 5.77, so a point 5.77
    // above the axis lands on viewport y = 1.
    const float halfHeight = depth * TanHalfFieldOfView();
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const
{
    // A z of 0 shrinks the view to a point, so the result is the camera's position.
    const float halfHeight = viewportPoint.z * TanHalfFieldOfView();
    const float halfWidth = halfHeight * aspect();
    const Vector3 view{(viewportPoint.x - 0.5f) * 2.0f * halfWidth,
                       (viewportPoint.y - 0.5f) * 2.0f * halfHeight, viewportPoint.z};
    return transform().position() + transform().rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const
{
    return {screenPoint.x / static_cast<float>(pixelWidth()),
            screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const
{
    return {viewportPoint.x * static_cast<float>(pixelWidth()),
            viewportPoint.y * static_cast<float>(pixelHeight()), viewportPoint.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const
{
    const Vector3 viewport = ScreenToViewportPoint(static_cast<Vector3>(screenPoint));
    return ViewportPointToRay(Vector2(viewport));
}

Ray Camera::ViewportPointToRay(const Vector2& viewportPoint) const
{
    const Vector3 origin = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    // Both points lie on one line through the camera's position, so their difference gives the
    // ray's direction.
    const Vector3 further = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane + 1.0f});
    return Ray(origin, further - origin);
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
    // The inverse is applied first, then z is negated: a point 5 units ahead goes from z = 5 to z
    // = -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const
{
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}
