#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/gl/SceneLighting.h"

#include <memory>

class Camera;

// Draws each frame into the current OpenGL 3.3 context, at the screen size: the main camera's
// background (the sky colour unless the camera clears to a colour of its own), the world through
// the main camera (nothing but the sky without one), then the user interface.
// Before that, every enabled camera with a created target texture is drawn into its texture.
// The context belongs to whoever made it (the window, an offscreen surface): they attach the
// renderer once it is current and detach it before it goes away; while detached, frames are not drawn.
class GLRenderer : public EngineSystem
{
public:
    GLRenderer();
    // Detaches when still attached, so destroy it while its context is current.
    ~GLRenderer() override;

    // Installs the system on first use.
    static GLRenderer& Get();

    SceneLighting lighting;

    // Makes the GPU objects in the current context.
    void Attach();
    // Frees them; the context must still be current.
    void Detach();
    bool isAttached() const { return _graphics != nullptr; }

    void Render() override;

private:
    void DrawTargetTextures();
    Color BackgroundOf(const Camera& camera) const;

    struct Graphics;
    std::unique_ptr<Graphics> _graphics;
};
