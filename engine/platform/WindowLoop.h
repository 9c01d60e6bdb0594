#pragma once

#include "engine/platform/WindowOptions.h"

#include <string>

class Engine;

// The frame loops of the game executable. Both take an engine that is set up and booted; the
// caller shuts it down afterwards.
class WindowLoop
{
public:
    // Opens the window (with the SDL sound device, or silence without one) and runs the engine in
    // it, each frame stepped by the measured frame time, drawn, shown and held to the target frame
    // rate, until the game quits or the optional frame count is reached; a paused (minimised,
    // unfocused) game is not stepped. 0 on a normal end, 1 when the window cannot open or the
    // screenshot cannot be written.
    static int RunWindowed(Engine& engine, const WindowOptions& options);
    // Steps `frames` frames (at least one) of 1/60 s drawn offscreen at the screen size, then
    // writes the last one as a PNG file. 0 on success, 1 without an offscreen context or a file.
    static int RunOffscreen(Engine& engine, int frames, const std::string& pngPath);
};
