/*
 * Draws outlines with the stencil buffer: a figure's own pixels are marked first, then shifted
 * copies of it are painted wherever there is no mark. What shows is a band around the figure. Draw
 * gathers the outlines and their meshes, sets the shared state and handles each outline separately
 * with a cleared stencil. It needs a framebuffer with stencil bits and a viewport already set to
 * the picture's size, and it leaves depth writes off.
 */
#include "engine/render/gl/OutlinePainter.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/LocalToWorld.h"

#include <epoxy/gl.h>

#include <cmath>

namespace {
// The position is computed exactly as the lit surfaces compute theirs, so that the figure's marks
// meet the depth it left behind.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uOffset;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    gl_Position.xy += uOffset * gl_Position.w;
}
)";

const char* const kFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main()
{
    fragColor = uColor;
}
)";

// Copies of the figure on a ring at the full width, and on one at half of it, which fills the
// band where the figure is thinner than the gap between two copies of the outer ring.
constexpr int kOuterDirections = 16;
// Half the copies at half the radius keep the same spacing: at a width of 8 pixels, neighbours are
// about 3.1 pixels apart on either ring.
constexpr int kInnerDirections = 8;
// Has to differ from 0, the cleared value that the band is drawn on.
constexpr unsigned int kFigureMark = 1;

// Asks the framebuffer bound for drawing. The default framebuffer names its stencil differently
// from a framebuffer object, and the size may only be queried once something is known to be
// attached.
int StencilBits()
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const GLenum attachment = framebuffer == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    if (type == GL_NONE)
        return 0;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits;
}

// Only OutlineVisible lets nearer surfaces hide the outline; any other mode shows it through them.
void SetDepthTest(MeshOutline::Mode mode)
{
    if (mode == MeshOutline::Mode::OutlineVisible) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}
} // namespace

OutlinePainter::OutlinePainter(GLMeshCache& meshes) : _meshes(meshes), _program("outline", kVertex, kFragment)
{}

void OutlinePainter::Draw(const Matrix4x4& viewProjection)
{
    std::vector<std::pair<const MeshOutline*, std::vector<Part>>> outlines;
    for (const MeshOutline* outline : Engine::Current().FindObjectsOfType<MeshOutline>(false)) {
        // Written as a negated comparison so that a NaN width is skipped too.
        if (!outline->isActiveAndEnabled() || !(outline->width > 0.0f))
            continue;
        // Done before any state is set, since collecting may upload meshes, and a scene without
        // outlines then costs no GL state changes.
        std::vector<Part> parts = CollectParts(*outline);
        if (!parts.empty())
            outlines.emplace_back(outline, std::move(parts));
    }
    if (outlines.empty())
        return;
    if (StencilBits() == 0) {
        // Warns once per painter rather than every frame.
        if (!_toldNoStencil)
            Debug::LogWarning("Mesh outlines are not drawn: the framebuffer has no stencil buffer");
        _toldNoStencil = true;
        return;
    }

    // The viewport size turns widths in pixels into clip space offsets.
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    // The copies must not write depth, or they would hide things drawn later.
    glDepthMask(GL_FALSE);
    for (const auto& [outline, parts] : outlines)
        DrawOutline(*outline, parts, static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    // The last outline may leave blending on or the depth test off, depending on its colour and
    // mode, so these are set to fixed values whatever came before.
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

// The parts hold plain GL names, valid only while the mesh cache keeps their entries, so they are
// used within the same Draw and not stored.
std::vector<OutlinePainter::Part> OutlinePainter::CollectParts(const MeshOutline& outline)
{
    std::vector<Part> parts;
    for (const Ref<Renderer>& renderer : outline.renderers) {
        if (!renderer || !renderer->isActiveAndEnabled())
            continue;
        const auto* filter = renderer->GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->mesh)
            continue;
        const GLMeshCache::Uploaded mesh = _meshes.Get(filter->mesh);
        if (mesh.indexCount > 0)
            parts.push_back({LocalToWorld(renderer->transform()), mesh.vertexArray, mesh.indexCount});
    }
    return parts;
}

void OutlinePainter::DrawOutline(const MeshOutline& outline, const std::vector<Part>& parts,
                                 float viewportWidth, float viewportHeight)
{
    // Each outline starts from an empty stencil; marks left by an earlier figure would cut holes
    // in this one's band. The mask is opened first because glClear obeys it.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);

    // The figure's pixels: every one it covers, or with the visible mode those nothing nearer hides.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    SetDepthTest(outline.mode);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the figure slightly nearer, so that it passes against the depth its own surface left
    // behind.
    glPolygonOffset(-1.0f, -1.0f);
    glStencilFunc(GL_ALWAYS, kFigureMark, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawParts(parts, 0.0f, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // The band: unmarked pixels only, each marked as it is written so that overlapping copies blend once.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (outline.color.a < 1.0f) {
        glEnable(GL_BLEND);
        // The separate alpha factors keep an opaque target opaque: 0.5 over 1 gives 0.5 + 1 * 0.5
        // = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glUniform4f(_program.Uniform("uColor"), outline.color.r, outline.color.g, outline.color.b,
                outline.color.a);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // A painted pixel goes from 0 to 1 and so fails the test for every later copy, on both rings.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const auto ring = [&](int directions, float pixels) {
        for (int i = 0; i < directions; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(directions);
            // Clip space is 2 units wide, so 4 pixels in a viewport of 800 become 4 * 2 / 800 =
            // 0.01. The shader multiplies this by w, which cancels the perspective division and
            // keeps the band equally wide at any distance.
            DrawParts(parts, std::cos(angle) * pixels * 2.0f / viewportWidth,
                      std::sin(angle) * pixels * 2.0f / viewportHeight);
        }
    };
    // Together with the marking pass, each part is drawn 1 + 16 + 8 = 25 times per outline.
    ring(kOuterDirections, outline.width);
    ring(kInnerDirections, outline.width * 0.5f);
}

// Expects the outline program to be in use, and leaves the last part's vertex array bound.
void OutlinePainter::DrawParts(const std::vector<Part>& parts, float offsetX, float offsetY)
{
    glUniform2f(_program.Uniform("uOffset"), offsetX, offsetY);
    const int model = _program.Uniform("uModel");
    for (const Part& part : parts) {
        glUniformMatrix4fv(model, 1, GL_FALSE, part.model.data());
        glBindVertexArray(part.vertexArray);
        // The null pointer means offset 0 in the index buffer recorded by the vertex array.
        glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT, nullptr);
    }
}
