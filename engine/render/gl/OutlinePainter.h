#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GLProgram.h"

#include <vector>

class GLMeshCache;
class MeshOutline;

// Draws the band of every enabled mesh outline over the world drawn so far. The figure's own pixels
// are marked in the stencil buffer first; the band is then the figure drawn again, shifted by the
// width in a ring of directions on the screen, wherever the stencil has no mark yet. So the band
// hugs the union of the figure's renderers and each of its pixels is written once. Use it while its
// context is current; a framebuffer without a stencil buffer gets no outlines (said once).
class OutlinePainter
{
public:
    explicit OutlinePainter(GLMeshCache& meshes);
    OutlinePainter(const OutlinePainter&) = delete;
    OutlinePainter& operator=(const OutlinePainter&) = delete;

    void Draw(const Matrix4x4& viewProjection);

private:
    struct Part
    {
        Matrix4x4 model;
        unsigned int vertexArray;
        int indexCount;
    };

    std::vector<Part> CollectParts(const MeshOutline& outline);
    void DrawOutline(const MeshOutline& outline, const std::vector<Part>& parts, float viewportWidth,
                     float viewportHeight);
    void DrawParts(const std::vector<Part>& parts, float offsetX, float offsetY);

    GLMeshCache& _meshes;
    GLProgram _program;
    bool _toldNoStencil = false;
};
