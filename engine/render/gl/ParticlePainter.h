#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/gl/GLProgram.h"

#include <vector>

class Camera;

// Draws the particles of every particle system on an active object as soft discs facing the
// camera, blended over the world without writing depth, far ones first. Use it while its context is
// current, after the opaque world.
class ParticlePainter
{
public:
    ParticlePainter();
    ~ParticlePainter();
    ParticlePainter(const ParticlePainter&) = delete;
    ParticlePainter& operator=(const ParticlePainter&) = delete;

    void Draw(const Camera& camera, const Matrix4x4& viewProjection);

private:
    struct Vertex
    {
        float position[3];
        float corner[2];
        float color[4];
    };

    void Collect(const Camera& camera);

    GLProgram _program;
    unsigned int _array = 0;
    unsigned int _buffer = 0;
    std::vector<Vertex> _vertices;
};
