#pragma once

class Transform;

namespace Gaitwerk::Player {
class HumanoidCore;
class HumanoidHealth;
} // namespace Gaitwerk::Player

// Build index 2, "kit-range": a walled yard for the character kit's combat side. The player starts
// at its west end with a pistol, facing east; a rifle, a launcher, ammunition (weapons named like
// those carried), health kits and a badge lie about, people walk a round in the middle, and targets
// stand on the backstop at the east end.
class KitRangeScene
{
public:
    static void Build();

    // Where the player starts and which way the yard runs (east, +X).
    static constexpr float kPlayerStartX = -14.0f;

private:
    static void BuildYard();
    static void BuildTargets(Transform& yard);
    static void BuildItems();
    static void BuildWalkers(Transform& yard);
    static void BuildHud(Gaitwerk::Player::HumanoidCore& core, Gaitwerk::Player::HumanoidHealth& health);
};
