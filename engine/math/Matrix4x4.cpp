/*
 * Converts between the engine's matrix, vector and quaternion types and GLM's, and lets GLM do the
 * algebra. Both sides store columns first, so the sixteen floats are copied in order without a
 * transpose. Builders and products go out through ToGlm and come back through FromGlm, while the
 * point and vector transforms unpack GLM's result themselves.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace {
glm::mat4 ToGlm(const Matrix4x4& matrix)
{
    return glm::make_mat4(matrix.data());
}

Matrix4x4 FromGlm(const glm::mat4& matrix)
{
    std::array<float, 16> columns;
    std::copy_n(glm::value_ptr(matrix), 16, columns.begin());
    return Matrix4x4(columns);
}

glm::vec3 ToGlm(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(const Quaternion& q)
{
    // GLM's four-float constructor takes w first, while Quaternion stores it last.
    return glm::quat(q.w, q.x, q.y, q.z);
}
} // namespace

Matrix4x4::Matrix4x4() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4x4 Matrix4x4::zero()
{
    return Matrix4x4(std::array<float, 16>{});
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    // The rightmost factor acts first: with position (5, 0, 0), no rotation and scale 2, the point
    // (1, 0, 0) goes to (2, 0, 0) and then to (7, 0, 0).
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position)
{
    return FromGlm(glm::translate(glm::mat4(1.0f), ToGlm(position)));
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation)
{
    return FromGlm(glm::mat4_cast(ToGlm(rotation)));
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale)
{
    return FromGlm(glm::scale(glm::mat4(1.0f), ToGlm(scale)));
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar)
{
    return FromGlm(glm::perspectiveRH_NO(glm::radians(fieldOfViewDegrees), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::inverse() const
{
    const glm::mat4 matrix = ToGlm(*this);
    // Only an exact zero counts as singular; a tiny determinant still goes through the inversion
    // and can give very large elements.
    if (glm::determinant(matrix) == 0.0f)
        return zero();
    return FromGlm(glm::inverse(matrix));
}

Matrix4x4 Matrix4x4::transpose() const
{
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    return FromGlm(ToGlm(*this) * ToGlm(o));
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const
{
    const glm::vec4 p = ToGlm(*this) * glm::vec4(ToGlm(point), 1.0f);
    return Vector3(p.x, p.y, p.z) / p.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const
{
    const glm::vec3 p = glm::mat3(ToGlm(*this)) * ToGlm(point);
    // Elements 12 to 14 are the translation column, which the 3x3 part leaves out.
    return {p.x + m_[12], p.y + m_[13], p.z + m_[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const
{
    const glm::vec3 v = glm::mat3(ToGlm(*this)) * ToGlm(vector);
    return {v.x, v.y, v.z};
}
