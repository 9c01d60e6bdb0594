/*
 * Runs the engine frame by frame, either in a window or against an offscreen context. Both ways
 * make an OpenGL context first, attach the shared renderer, step the engine, and detach the
 * renderer while the context still exists. The windowed loop polls events, waits out pauses,
 * measures the frame time, steps, presents and then lets the limiter wait.
 */
#include "engine/platform/WindowLoop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr float kNominalFrameSeconds = 1.0f / 60.0f;
constexpr int kPausedWaitMilliseconds = 100;

bool WriteScreenshot(const std::string& path)
{
    if (!FrameCapture::WritePng(path))
        return false;
    Debug::Log(Format("Screenshot written to {0}", path));
    return true;
}
} // namespace

int WindowLoop::RunWindowed(Engine& engine, const WindowOptions& options)
{
    const std::unique_ptr<Window> window = Window::Open(options);
    if (!window)
        return 1;
    GLRenderer& renderer = GLRenderer::Get();
    renderer.Attach();
    AudioSystem::Get().SetDevice(SdlAudioDevice::Open());
    EventPump events(engine);
    FrameLimiter limiter;

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    // The first frame, and the first after a pause, count one nominal frame, not the time away.
    bool fresh = true;
    // Stays true when no screenshot is taken, so such a run returns 0.
    bool screenshotWritten = true;
    for (int frame = 1; !Application::isQuitRequested(); ++frame) {
        events.Poll();
        if (events.paused()) {
            while (events.paused() && !Application::isQuitRequested())
                events.Wait(kPausedWaitMilliseconds);
            fresh = true;
        }
        // A quit that arrived while polling or paused ends the run before another step.
        if (Application::isQuitRequested())
            break;
        const Clock::time_point now = Clock::now();
        const float frameSeconds =
            fresh ? kNominalFrameSeconds : std::chrono::duration<float>(now - last).count();
        fresh = false;
        // Updated on fresh frames too, so the frame after a resumed one is measured from it.
        last = now;

        engine.Step(frameSeconds);
        // Frames count from 1, so a limit of 3 ends after the third step; a limit of 0 still gives
        // one frame.
        const bool lastFrame = options.frames && frame >= *options.frames;
        // The picture is taken before Present, because the back buffer's contents are undefined
        // after a swap.
        if (lastFrame && !options.screenshotPath.empty())
            screenshotWritten = WriteScreenshot(options.screenshotPath);
        window->Present();
        if (lastFrame)
            break;
        limiter.Wait(Application::targetFrameRate());
    }
    // The window, and with it the context, is destroyed only on return, after this.
    renderer.Detach();
    return screenshotWritten ? 0 : 1;
}

int WindowLoop::RunOffscreen(Engine& engine, int frames, const std::string& pngPath)
{
    const std::unique_ptr<OffscreenContext> context =
        OffscreenContext::Create(Screen::width(), Screen::height());
    if (!context)
        return 1;
    GLRenderer& renderer = GLRenderer::Get();
    renderer.Attach();
    for (int frame = 0; frame < std::max(frames, 1) && !Application::isQuitRequested(); ++frame)
        engine.Step(kNominalFrameSeconds);
    const bool written = WriteScreenshot(pngPath);
    renderer.Detach();
    return written ? 0 : 1;
}
