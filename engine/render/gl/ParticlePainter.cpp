/*
 * Turns particles into world-space triangles on the CPU and sends them to the GPU in a single draw
 * call. Collect gathers and sorts the particles and refills _vertices; Draw then uploads that list
 * and draws it, or stops before touching GL state if it is empty. The sort runs across systems, so
 * particles of overlapping systems blend in one common order. The attribute layout set up in the
 * constructor has to match both Vertex and the locations in kVertex.
 */
#include "engine/render/gl/ParticlePainter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace {
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main()
{
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Full in the middle, fading to nothing at the rim.
const char* const kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main()
{
    float fade = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (fade <= 0.0)
        discard;
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// Two triangles form a square from -1 to 1 around the disc of radius 1. A fragment at (0.5, 0)
// keeps its full colour, while one at (0.9, 0.9) has length 1.27 and is discarded.
const float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

struct Placed
{
    const ParticleSystem* system;
    const ParticleSystem::Particle* particle;
    float distance;
};
} // namespace

ParticlePainter::ParticlePainter() : _program("particles", kVertex, kFragment)
{
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    // This call records the buffer bound at that moment in the vertex array, so _buffer has to be
    // bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

ParticlePainter::~ParticlePainter()
{
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_buffer);
}

void ParticlePainter::Draw(const Camera& camera, const Matrix4x4& viewProjection)
{
    Collect(camera);
    if (_vertices.empty())
        return;
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha takes GL_ONE as its source factor so that an opaque target stays opaque: 0.5 drawn
    // over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_array);
    // A vertex array does not remember the GL_ARRAY_BUFFER binding, so it is bound again for
    // glBufferData.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ParticlePainter::Collect(const Camera& camera)
{
    const Transform& eye = camera.transform();
    const Vector3 eyePosition = eye.position();
    const Vector3 right = eye.right();
    const Vector3 up = eye.up();
    std::vector<Placed> placed;
    for (const ParticleSystem* system : Engine::Current().FindObjectsOfType<ParticleSystem>(false))
        if (system->isActiveAndEnabled())
            for (const ParticleSystem::Particle& particle : system->particles())
                placed.push_back({system, &particle, Vector3::Distance(eyePosition, particle.position)});
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.distance > b.distance; });

    _vertices.clear();
    for (const Placed& entry : placed) {
        const ParticleSystem& system = *entry.system;
        const ParticleSystem::Particle& particle = *entry.particle;
        const float life = particle.age / particle.lifetime;
        // With size 2, sizeAtBirth 1 and sizeAtDeath 0, a particle at a quarter of its lifetime
        // gets 0.5 * 2 * 0.75 = 0.75 to each side of its centre.
        const float halfSize =
            0.5f * particle.size * (system.sizeAtBirth + (system.sizeAtDeath - system.sizeAtBirth) * life);
        const Color color =
            particle.color * Color::LerpUnclamped(system.colorAtBirth, system.colorAtDeath, life);
        for (const auto& corner : kCorners) {
            const Vector3 p =
                particle.position + right * (corner[0] * halfSize) + up * (corner[1] * halfSize);
            _vertices.push_back(
                {{p.x, p.y, p.z}, {corner[0], corner[1]}, {color.r, color.g, color.b, color.a}});
        }
    }
}
