/*
 * Keeps the drawing surface's size in a system attached to the current engine, added with its
 * defaults on first access. Getters copy the size through Read, which falls back to a default
 * ScreenSize when there is no engine. Setters check their input and write through Current.
 */
#include "engine/core/Screen.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"

#include <cmath>

namespace {
struct ScreenSize
{
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

// Holds the size for one engine, so that every run starts from the defaults.
class ScreenState : public EngineSystem
{
public:
    ScreenSize size;
};

// Null means there is no engine. A mere read may add the system.
ScreenSize* Current()
{
    if (!Engine::HasCurrent())
        return nullptr;
    Engine& engine = Engine::Current();
    if (auto* state = engine.GetSystem<ScreenState>())
        return &state->size;
    return &engine.AddSystem<ScreenState>().size;
}

ScreenSize Read()
{
    const ScreenSize* size = Current();
    return size ? *size : ScreenSize();
}
} // namespace

int Screen::width()
{
    return Read().width;
}

int Screen::height()
{
    return Read().height;
}

void Screen::SetResolution(int width, int height)
{
    if (width < 1 || height < 1) {
        Debug::LogWarning(
            Format("Screen size {0}x{1} ignored: both sides must be at least 1 pixel", width, height));
        return;
    }
    if (ScreenSize* size = Current()) {
        size->width = width;
        size->height = height;
    }
}

float Screen::dpi()
{
    return Read().dpi;
}

void Screen::SetDpi(float dotsPerInch)
{
    // The finite test is needed because NaN <= 0 is false and would pass the second test.
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0.0f)
        return;
    if (ScreenSize* size = Current())
        size->dpi = dotsPerInch;
}
