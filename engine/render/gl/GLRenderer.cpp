#include "engine/render/gl/GLRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/GLMeshCache.h"
#include "engine/render/gl/GLTextureCache.h"
#include "engine/render/gl/WorldPainter.h"

#include <epoxy/gl.h>

// The caches come first, so the painters that draw from them are destroyed before them.
struct GLRenderer::Graphics
{
    GLMeshCache meshes;
    GLTextureCache textures;
    WorldPainter world{meshes, textures};
    CanvasPainter canvas{textures};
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
    const int width = Screen::width();
    const int height = Screen::height();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& sky = lighting.skyColor;
    glClearColor(sky.r, sky.g, sky.b, sky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _graphics->textures.BeginFrame();
    if (const Camera* camera = Camera::main())
        _graphics->world.Draw(*camera, lighting, Time::time());
    _graphics->canvas.Draw(width, height, Time::unscaledDeltaTime());

    _graphics->meshes.Sweep();
    _graphics->textures.Sweep();
}
