#pragma once

#include <string_view>

class Engine;

// Everything the editor would hold for the game: layers, scenes, templates and start-up hooks.
class GameContent
{
public:
    // The scenes a run can play after the start-up scene, by the names the command line gives them.
    static constexpr std::string_view kWorld = "world";
    static constexpr std::string_view kKitRange = "kit-range";
    static bool IsPlayableScene(std::string_view name);

    // The start-up scene then loads `playScene` (the world when the name is not a playable scene).
    static void Install(Engine& engine, std::string_view playScene = kWorld);

private:
    static void InstallLayers();
};
