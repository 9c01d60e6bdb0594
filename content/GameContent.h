#pragma once

class Engine;

// Everything the editor would hold for the game: layers, scenes, templates and start-up hooks.
class GameContent
{
public:
    static void Install(Engine& engine);

private:
    static void InstallLayers();
};
