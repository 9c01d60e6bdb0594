#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Command line of the `fishing` executable.
struct GameOptions
{
    bool headless = false;
    std::optional<int> frames;
    std::optional<int> seed;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> report;
    std::optional<std::filesystem::path> screenshot;
    // Width and height of the window or of the offscreen picture, in pixels.
    int width = 1280;
    int height = 720;
    // Plays with the on-screen controls of a touch screen instead of keyboard and mouse.
    bool touch = false;
    // The scene played after the start-up scene: "world" or "kit-range".
    std::string scene = "world";
    bool showHelp = false;

    // Throws std::invalid_argument with a message for the user on a bad command line.
    static GameOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
    static std::filesystem::path DefaultDataDir();
};
