/*
 * Recurses up to the root, applying the parent's matrix last: x = 1 under a parent at 10 scaled by
 * 2 gives 12.
 */
#include "engine/render/gl/LocalToWorld.h"

#include "engine/core/Transform.h"

Matrix4x4 LocalToWorld(const Transform& transform)
{
    const Matrix4x4 local =
        Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    return transform.parent() ? LocalToWorld(*transform.parent()) * local : local;
}
