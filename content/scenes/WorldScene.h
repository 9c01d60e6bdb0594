#pragma once

class Character;
class Configs;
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
};
