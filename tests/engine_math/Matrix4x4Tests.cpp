/*
 * Checks the 4x4 matrix through its effect on points and directions: composing move, rotation and
 * scale, inverting, and perspective projection. The raw element order is tested too, because code
 * that reads data() directly depends on it.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(Matrix4x4, TrsScalesThenRotatesThenMovesAndIsStoredColumnMajor)
{
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, Vector3(2, 2, 2));
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by (1,
    // 2, 3) to (3, 2, 3).
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::forward()), Vector3(3, 2, 3));
    EXPECT_EQ(m.MultiplyPoint(Vector3::forward()), Vector3(3, 2, 3));
    // A direction is scaled and turned but not moved.
    EXPECT_EQ(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    // In column-major order the translation fills elements 12 to 14.
    EXPECT_EQ(Vector3(m.data()[12], m.data()[13], m.data()[14]), position);
    EXPECT_EQ(m.data()[15], 1.0f);
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero)
{
    const Matrix4x4 m = Matrix4x4::TRS({4, -1, 2}, Quaternion::Euler(30, 60, 10), {1, 2, 3});
    const Vector3 p(7, 8, 9);
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    // A zero scale on y flattens space, so no inverse exists, and the all-zero matrix stands for
    // that.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1}).inverse();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(flat.data()[i], 0.0f) << i;
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarPlanesToOpenGlDepth)
{
    // Visible points have negative z. Depth runs from -1 at the near plane to 1 at the far plane.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-5f);
    // The top of the field of view is at y = 1.
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    EXPECT_NEAR(projection.MultiplyPoint({0, top, -10}).y, 1.0f, 1e-5f);
}
} // namespace
