/*
 * Checks which character counts as the player and what switching a character's controller does.
 * Make assembles a character as player or bot, and the static Character::Player points to the
 * player made last. ControllerSetActive switches the core and the body for both kinds, but the
 * navigation agent and the NpcController for bots only.
 */
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/NpcController.h"
#include "game/player/Character.h"
#include "kit/player/HumanoidCore.h"
#include "tests/support/GameFixture.h"

namespace {
class CharacterTest : public GameFixture
{
protected:
    // A character with its core, body, a non-player controller and a navigation agent on a child, as
    // bots carry them.
    Character& Make(const std::string& name, bool isPlayer)
    {
        GameObject& object = GameObject::Create(name);
        // Kept inactive until the fields are filled, so that code run on activation finds them
        // set.
        object.SetActive(false);
        Character& character = object.AddComponent<Character>();
        character._isPlayer = isPlayer;
        character._humanoidCore = object.AddComponent<Gaitwerk::Player::HumanoidCore>();
        character._rb = object.AddComponent<Rigidbody>();
        GameObject::Create("Legs", &object.transform()).AddComponent<NavMeshAgent>();
        object.AddComponent<NpcController>();
        object.SetActive(true);
        return character;
    }

    static NavMeshAgent& Agent(const Character& character)
    {
        // The agent sits on the Legs child, so the search has to include children.
        return *character.GetComponentInChildren<NavMeshAgent>();
    }
};

TEST_F(CharacterTest, ThePlayerIsTheLastPlayerCharacterCreated)
{
    Character& first = Make("First", true);
    EXPECT_EQ(Character::Player.get(), &first);
    // A bot made later must not take the player's place.
    Make("Bot", false);
    EXPECT_EQ(Character::Player.get(), &first);
    Character& second = Make("Second", true);
    EXPECT_EQ(Character::Player.get(), &second);
}

TEST_F(CharacterTest, SwitchingTheControllerMovesTheCoreAndTheBodyAndABotsAgentButNotThePlayers)
{
    struct Case
    {
        bool isPlayer;
        bool agentFollows;
    };
    // The second value tells whether the agent follows the switch. For the player it is false, so
    // agent and NpcController stay enabled while the controller is off; for the bot both go off.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Character& character = Make(c.isPlayer ? "Player" : "Bot", c.isPlayer);

        character.ControllerSetActive(false);
        EXPECT_FALSE(character._humanoidCore->enabled()) << c.isPlayer;
        // While the controller is off the body is kinematic, so forces do not move it.
        EXPECT_TRUE(character._rb->isKinematic) << c.isPlayer;
        EXPECT_EQ(Agent(character).enabled(), !c.agentFollows) << c.isPlayer;
        EXPECT_EQ(character.GetComponent<NpcController>()->enabled(), !c.agentFollows) << c.isPlayer;

        character.ControllerSetActive(true);
        EXPECT_TRUE(character._humanoidCore->enabled()) << c.isPlayer;
        EXPECT_FALSE(character._rb->isKinematic) << c.isPlayer;
        EXPECT_TRUE(Agent(character).enabled()) << c.isPlayer;
        EXPECT_TRUE(character.GetComponent<NpcController>()->enabled()) << c.isPlayer;
    }
}
} // namespace
