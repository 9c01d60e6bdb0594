/*
 * Reads the surface's fields at Start and has `NavMesh` build from them; later changes to them
 * rebuild nothing here.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMesh.h"

void NavMeshSurface::Start()
{
    NavMesh::Build(layerMask, settings);
}
