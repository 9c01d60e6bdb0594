#pragma once

class FishingController;
class GameObject;
class RodBackPack;
class RodConfig;
class RodFloat;
class Rod;
class Transform;

// The player's fishing gear on the player body (StandInPlayer): the animator, the rod in the hands
// with its tip, line and float, one rod model per rod of the table on the back, the point that holds
// a fish, and the FishingController on the body itself, so that the trader and the rod stands know
// the player by it. The tap zone's pointer down and up go to the controller.
//
//   Player                 FishingController, Animator (PlayerAnimator)
//   Player/Rod             Rod, hidden until fishing mode is on
//   Player/Rod/EndOfRod    faces the player's forward direction; the float leaves from here
//   Player/Rod/Line        the fishing line, shown while the float is out
//   Player/RodBackPack     RodBackPack, one model per rod id
//   Player/FishHands       parent of the fish held in the hands
//   RodFloat               a scene root, so that the player's moves do not drag it
class PlayerRig
{
public:
    // Impulse of the float at full power (it weighs 50 g: about 11 m/s).
    static constexpr float kPowerMultiplier = 0.55f;

    static FishingController& Build(GameObject& player, GameObject* tapZone, const RodConfig& rods);

private:
    static Rod& BuildRod(Transform& player);
    static RodFloat& BuildFloat(const Transform& tip);
    static RodBackPack& BuildBackRods(Transform& player, const RodConfig& rods);
    static void BindTapZone(GameObject& tapZone, FishingController& controller);
};
