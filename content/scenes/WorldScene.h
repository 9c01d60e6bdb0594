#pragma once

class Character;
class Configs;
class LocationManager;
class RodConfig;
class UIManager;

// Build index 1: the world with its managers, sea, islands, player and user interface.
class WorldScene
{
public:
    static void Build();

private:
    static const Configs& BuildManagers();
    // The player's character holder, the tap detector and the input panel's handle.
    static void BuildCharacterManagers(UIManager& ui, Character& player);
    // Sunny Bay's bot points by its shops, the bot template and the manager that shows the bots.
    static void BuildBots(LocationManager& locations, const RodConfig& rods);
};
