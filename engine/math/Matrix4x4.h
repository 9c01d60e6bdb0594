#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

// A 4x4 transform matrix, column-major as OpenGL and GLM store it: element (row, column) is
// data()[column * 4 + row], the translation is data()[12..14]. Points are column vectors (M * p).
class Matrix4x4
{
public:
    // Identity.
    Matrix4x4();
    explicit Matrix4x4(const std::array<float, 16>& columnMajor) : m_(columnMajor) {}

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // OpenGL clip space: the camera looks down -Z, depth -1 at the near plane and +1 at the far plane.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The zero matrix for a singular matrix (determinant 0), in place of infinities.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    const float* data() const { return m_.data(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Full projective transform, divided by w (a point on the camera plane, w = 0, goes to infinity).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

private:
    std::array<float, 16> m_;
};
