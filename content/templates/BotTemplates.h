#pragma once

#include <filesystem>

class RodConfig;

// The bot fisherman's template, "Prefabs/Bot":
//
//   Bot                          NavMeshAgent, BotController, Character (not the player), NpcController
//   Bot/Skin <n>                 one look each: BotSkin and the humanoid figure in its own colours, with
//                                a SkinItem per clothing look, playing the bot controller (bot.json),
//                                its feet on the ground under the agent (StandOnGround)
//   Bot/Skin <n>/.../Chest/BackRods       BotRods: one rod model per rod of the table, on the back
//   Bot/Skin <n>/.../RightHand/HandRods   BotRods: the same rods in the fist, with the tip the line
//                                         leaves from
//   Bot/Bobber, Bot/Line         the float and the line, shown while it fishes
class BotTemplates
{
public:
    static constexpr const char* kPath = "Prefabs/Bot";

    // Registers the template unless it is there; the figure is read from `dataDir`.
    static void Register(const RodConfig& rods, const std::filesystem::path& dataDir);
};
