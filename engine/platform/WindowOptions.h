#pragma once

#include <optional>
#include <string>

// How the game's window opens and how long a windowed run lasts.
struct WindowOptions
{
    std::string title = "Fishing";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // Ends the run after this many frames (scripted runs); none runs until the game quits.
    std::optional<int> frames;
    // With `frames`: the last frame's picture is written here as PNG.
    std::string screenshotPath;
};
