#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/OutlinePainter.h"
#include "engine/render/gl/ParticlePainter.h"
#include "engine/render/gl/SceneLighting.h"

#include <vector>

class Camera;
class GLMeshCache;
class GLTextureCache;
class LineRenderer;

// Draws the world through a camera: mesh renderers lit by the sun (objects on the "Water" layer
// with the water look), then the mesh outlines, then line renderers as camera-facing strips, then
// the particles. Opaque surfaces go first;
// surfaces whose colour is translucent follow from far to near, blended. Use it while its context
// is current.
class WorldPainter
{
public:
    WorldPainter(GLMeshCache& meshes, GLTextureCache& textures);
    ~WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    void Draw(const Camera& camera, const SceneLighting& lighting, float timeSeconds);

private:
    struct Surface
    {
        Matrix4x4 model;
        unsigned int vertexArray;
        int indexCount;
        Color color;
        unsigned int texture;
        bool water;
        float distance;
    };
    struct LineVertex
    {
        float position[3];
        float color[4];
    };

    std::vector<Surface> CollectSurfaces(const Vector3& eye);
    void DrawSurfaces(const std::vector<Surface>& surfaces, const Matrix4x4& viewProjection,
                      const SceneLighting& lighting, float timeSeconds);
    void DrawLines(const Vector3& eye, const Matrix4x4& viewProjection);
    void AppendStrip(const LineRenderer& line, const Vector3& eye);

    GLMeshCache& _meshes;
    GLTextureCache& _textures;
    GLProgram _lit;
    GLProgram _unlit;
    OutlinePainter _outlines;
    ParticlePainter _particles;
    unsigned int _lineArray = 0;
    unsigned int _lineBuffer = 0;
    std::vector<LineVertex> _lineVertices;
};
