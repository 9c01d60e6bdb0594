/*
 * Renders one frame of the world in passes that build on each other's depth buffer. Draw first has
 * CollectSurfaces turn the mesh renderers into a sorted list of plain values, which DrawSurfaces
 * walks in that order. Outlines, line strips and particles follow and are tested against the depth
 * the opaque surfaces left. Passes may leave blending on and depth writes off, so each sets the
 * state it needs and Draw restores both at the end. Mesh and texture handles come from caches held
 * by reference, which must outlive the painter.
 */
#include "engine/render/gl/WorldPainter.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/LocalToWorld.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace {
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// For water the usual colour serves only as a tint, and its alpha is kept. The swell runs from -1
// to 1 and is mapped to 0 to 1 for the mix. A normal of almost no length is replaced by straight
// up, since dividing by zero would spoil the lighting.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform bool uWater;
uniform float uTime;
out vec4 fragColor;
// Two slow crossing swells move the water between a deep and a light blue.
vec3 WaterColor(vec3 tint)
{
    float swell = sin(vWorld.x * 0.35 + uTime * 0.8) * sin(vWorld.z * 0.3 - uTime * 0.6);
    return mix(vec3(0.07, 0.33, 0.55), vec3(0.16, 0.52, 0.72), 0.5 + 0.5 * swell) * tint;
}
void main()
{
    vec4 base = uColor * texture(uMainTexture, vUv);
    if (uWater)
        base.rgb = WaterColor(base.rgb);
    float size = length(vNormal);
    vec3 normal = size > 1e-6 ? vNormal / size : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(normal, uToSun), 0.0);
    fragColor = vec4(base.rgb * (uAmbient + uSunColor * diffuse), base.a);
}
)";

const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kUnlitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor;
}
)";

// The matrix is stored column by column, so elements 12 to 14 are the fourth column, where the
// model's origin lands in the world.
Vector3 Translation(const Matrix4x4& matrix)
{
    return {matrix.data()[12], matrix.data()[13], matrix.data()[14]};
}

void SetColor(int location, const Color& color)
{
    glUniform4f(location, color.r, color.g, color.b, color.a);
}
} // namespace

// Compiling the programs and creating the buffers need a current context already here. The vertex
// array keeps the layout of LineVertex together with _lineBuffer, so DrawLines has only to bind it
// and refill the buffer.
WorldPainter::WorldPainter(GLMeshCache& meshes, GLTextureCache& textures)
    : _meshes(meshes), _textures(textures), _lit("lit", kLitVertex, kLitFragment),
      _unlit("unlit", kUnlitVertex, kUnlitFragment), _outlines(meshes)
{
    glGenVertexArrays(1, &_lineArray);
    glGenBuffers(1, &_lineBuffer);
    glBindVertexArray(_lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);
}

WorldPainter::~WorldPainter()
{
    glDeleteVertexArrays(1, &_lineArray);
    glDeleteBuffers(1, &_lineBuffer);
}

void WorldPainter::Draw(const Camera& camera, const SceneLighting& lighting, float timeSeconds)
{
    const Vector3 eye = camera.transform().position();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Meshes from code may wind either way, and the view's flip of Z mirrors the winding anyway.
    glDisable(GL_CULL_FACE);
    DrawSurfaces(CollectSurfaces(eye), viewProjection, lighting, timeSeconds);
    _outlines.Draw(viewProjection);
    DrawLines(eye, viewProjection);
    _particles.Draw(camera, viewProjection);
    // Needed even when lines and particles draw nothing, as translucent surfaces also switch depth
    // writes off. With the mask left off, a later glClear would not clear the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

std::vector<WorldPainter::Surface> WorldPainter::CollectSurfaces(const Vector3& eye)
{
    const int waterLayer = LayerMask::NameToLayer("Water");
    std::vector<Surface> surfaces;
    for (MeshRenderer* renderer : Engine::Current().FindObjectsOfType<MeshRenderer>(false)) {
        if (!renderer->isActiveAndEnabled())
            continue;
        const auto* filter = renderer->GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->mesh)
            continue;
        // Fetched before the count is known; a mesh without indices is then dropped, as it has
        // nothing to draw.
        const GLMeshCache::Uploaded mesh = _meshes.Get(filter->mesh);
        if (mesh.indexCount == 0)
            continue;
        const Material* material = renderer->material();
        const Matrix4x4 model = LocalToWorld(renderer->transform());
        // The distance is measured to the model's origin, not to its nearest point, so large or
        // interlocking translucent meshes are ordered only roughly.
        surfaces.push_back(
            {model, mesh.vertexArray, mesh.indexCount, material ? material->color : Color::white(),
             _textures.Get(material ? material->mainTexture() : nullptr),
             renderer->gameObject().layer() == waterLayer, Vector3::Distance(eye, Translation(model))});
    }
    // Opaque first in any order, then the translucent ones from far to near.
    std::stable_sort(surfaces.begin(), surfaces.end(), [](const Surface& a, const Surface& b) {
        // Only the material colour's alpha decides this. A texture with clear parts under a colour
        // of alpha 1 is still drawn as opaque, without blending.
        const bool aTranslucent = a.color.a < 1.0f;
        const bool bTranslucent = b.color.a < 1.0f;
        // True only when b alone is translucent, which puts a before it.
        if (aTranslucent != bTranslucent)
            return bTranslucent;
        // Two opaque surfaces compare as equal, so the stable sort keeps them as found.
        // Translucent ones at distances 3 and 8 come out as 8, 3.
        return aTranslucent && a.distance > b.distance;
    });
    return surfaces;
}

void WorldPainter::DrawSurfaces(const std::vector<Surface>& surfaces, const Matrix4x4& viewProjection,
                                const SceneLighting& lighting, float timeSeconds)
{
    _lit.Use();
    glUniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    // The shader wants the unit vector towards the light, hence the minus sign. The default
    // direction gives about (0.30, 0.84, -0.45), so level ground receives 0.84 of the sun colour.
    const Vector3 toSun = (-lighting.sunDirection).normalized();
    glUniform3f(_lit.Uniform("uToSun"), toSun.x, toSun.y, toSun.z);
    glUniform3f(_lit.Uniform("uSunColor"), lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
    glUniform3f(_lit.Uniform("uAmbient"), lighting.ambientColor.r, lighting.ambientColor.g,
                lighting.ambientColor.b);
    glUniform1f(_lit.Uniform("uTime"), timeSeconds);
    glUniform1i(_lit.Uniform("uMainTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    const int model = _lit.Uniform("uModel");
    const int normalMatrix = _lit.Uniform("uNormalMatrix");
    const int color = _lit.Uniform("uColor");
    const int water = _lit.Uniform("uWater");

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Blending is switched on at the first translucent surface and never off again in this loop,
    // so the list must have its opaque surfaces first.
    for (const Surface& surface : surfaces) {
        if (surface.color.a < 1.0f) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, surface.model.data());
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching a
        // model by 2 along x halves the x part of its normals. The shader normalizes the result.
        glUniformMatrix4fv(normalMatrix, 1, GL_FALSE, surface.model.inverse().transpose().data());
        SetColor(color, surface.color);
        glUniform1i(water, surface.water ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, surface.texture);
        glBindVertexArray(surface.vertexArray);
        // The null pointer is an offset of zero into the index buffer that belongs to the bound
        // vertex array.
        glDrawElements(GL_TRIANGLES, surface.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

void WorldPainter::DrawLines(const Vector3& eye, const Matrix4x4& viewProjection)
{
    _lineVertices.clear();
    // A strip needs two points to have a direction, and AppendStrip relies on this check: it reads
    // the last entry of a list that would be empty for a line without points.
    for (LineRenderer* line : Engine::Current().FindObjectsOfType<LineRenderer>(false))
        if (line->isActiveAndEnabled() && line->positionCount() >= 2)
            AppendStrip(*line, eye);
    if (_lineVertices.empty())
        return;
    _unlit.Use();
    // There is no model matrix here, because AppendStrip has already put the vertices into world
    // space.
    glUniformMatrix4fv(_unlit.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_lineVertices.size() * sizeof(LineVertex)),
                 _lineVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_lineVertices.size()));
}

// A strip whose width lies across the line and across the view, so it always faces the camera.
void WorldPainter::AppendStrip(const LineRenderer& line, const Vector3& eye)
{
    const Matrix4x4 toWorld = line.useWorldSpace ? Matrix4x4::identity() : LocalToWorld(line.transform());
    std::vector<Vector3> points;
    for (const Vector3& position : line.positions())
        points.push_back(toWorld.MultiplyPoint3x4(position));
    // Distance travelled up to each point, so width and colour change evenly along the line
    // however its points are spaced. Points at 0, 1 and 4 get the fractions 0, 0.25 and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    const float length = along.back();
    const Color tint = line.material() ? line.material()->color : Color::white();

    struct Edge
    {
        Vector3 left, right;
        Color color;
    };
    std::vector<Edge> edges;
    // Fallback for a line whose first points give no direction across.
    Vector3 side = Vector3::up();
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points use the direction from the previous to the next neighbour, which averages
        // the bend; the two ends use their single segment.
        const Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vector3 across = Vector3::Cross(tangent, eye - points[i]).normalized();
        // The cross product vanishes where neighbours coincide or the line runs straight at the
        // eye. The last good side is then kept, so the strip does not collapse to zero width
        // there.
        if (across != Vector3::zero())
            side = across;
        // If all points coincide the length is 0, and the start width and colour are used instead
        // of dividing by it.
        const float fraction = length > 0.0f ? along[i] / length : 0.0f;
        const float halfWidth = Mathf::Lerp(line.startWidth, line.endWidth, fraction) * 0.5f;
        edges.push_back({points[i] - side * halfWidth, points[i] + side * halfWidth,
                         Color::Lerp(line.startColor, line.endColor, fraction) * tint});
    }
    const auto vertex = [](const Vector3& p, const Color& c) {
        return LineVertex{{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}};
    };
    // Each pair of neighbouring edges becomes two triangles, so three points yield 12 vertices.
    // Neighbouring quads share an edge, which leaves no gap at a bend.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const Edge& a = edges[i];
        const Edge& b = edges[i + 1];
        _lineVertices.insert(_lineVertices.end(),
                             {vertex(a.left, a.color), vertex(a.right, a.color), vertex(b.left, b.color),
                              vertex(a.right, a.color), vertex(b.right, b.color), vertex(b.left, b.color)});
    }
}
