/*
 * Runs a frame in a fixed order: cameras with target textures first, then the screen's background,
 * world and canvas, and last a sweep of both caches. All GPU objects sit in one struct that exists
 * only while attached. The target pass changes the framebuffer and the viewport, so it puts the
 * framebuffer back and the screen pass sets its own viewport.
 */
#include "engine/render/gl/GLRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLRenderTarget.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/WorldPainter.h"

#include <epoxy/gl.h>

namespace {
// glClear obeys the scissor box and the write masks, so all are opened first.
// OutlinePainter::Draw, for one, returns with depth writes off, and the depth buffer would then
// keep its old values.
void ClearTo(const Color& color)
{
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}
} // namespace

// The caches come first, so the painters that draw from them are destroyed before them.
struct GLRenderer::Graphics
{
    GLMeshCache meshes;
    GLTextureCache textures;
    WorldPainter world{meshes, textures};
    CanvasPainter canvas{textures};
    GLRenderTarget target;
};

GLRenderer::GLRenderer() = default;

GLRenderer::~GLRenderer()
{
    Detach();
}

GLRenderer& GLRenderer::Get()
{
    Engine& engine = Engine::Current();
    if (auto* renderer = engine.GetSystem<GLRenderer>())
        return *renderer;
    return engine.AddSystem<GLRenderer>();
}

void GLRenderer::Attach()
{
    // Attaching twice keeps the existing objects.
    if (!_graphics)
        _graphics = std::make_unique<Graphics>();
}

void GLRenderer::Detach()
{
    _graphics.reset();
}

void GLRenderer::Render()
{
    if (!_graphics)
        return;
    // Must come before any drawing: it lets the texture cache compare each texture with its upload
    // once more.
    _graphics->textures.BeginFrame();
    DrawTargetTextures();
    const int width = Screen::width();
    const int height = Screen::height();
    glViewport(0, 0, width, height);
    const Camera* camera = Camera::main();
    // A main camera with a target texture is not drawn to the screen, which then shows the sky
    // colour and the canvas.
    const bool drawsWorld = camera && !camera->targetTexture;
    ClearTo(drawsWorld ? BackgroundOf(*camera) : lighting.skyColor);
    if (drawsWorld)
        _graphics->world.Draw(*camera, lighting, Time::time());
    _graphics->canvas.Draw(width, height, Time::unscaledDeltaTime());

    _graphics->meshes.Sweep();
    _graphics->textures.Sweep();
}

Color GLRenderer::BackgroundOf(const Camera& camera) const
{
    return camera.clearFlags == Camera::ClearFlags::SolidColor ? camera.backgroundColor : lighting.skyColor;
}

void GLRenderer::DrawTargetTextures()
{
    // The screen is not always framebuffer 0: an offscreen context draws into one of its own, so
    // the current binding is remembered.
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>(false)) {
        RenderTexture* texture = camera->targetTexture.get();
        if (!camera->isActiveAndEnabled() || !texture || !texture->IsCreated())
            continue;
        // One target serves all cameras in turn, so each picture is read back before the next
        // bind. Cameras with different sizes make it reallocate its storage between them.
        _graphics->target.Bind(texture->width(), texture->height());
        ClearTo(BackgroundOf(*camera));
        _graphics->world.Draw(*camera, lighting, Time::time());
        texture->SetPixels(_graphics->target.ReadPixels());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
}
