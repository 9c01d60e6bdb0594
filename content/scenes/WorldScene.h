#pragma once

class Configs;

// Build index 1: the world with its managers, sea, islands, player and user interface.
class WorldScene
{
public:
    static void Build();

private:
    static const Configs& BuildManagers();
};
