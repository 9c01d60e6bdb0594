#pragma once

#include "engine/math/Matrix4x4.h"

class Transform;

// The matrix that takes points of the transform's space into the world, through its parents.
Matrix4x4 LocalToWorld(const Transform& transform);
