#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Animator;
class FishingController;
class GameObject;
class RodBackPack;
class RodConfig;
class RodFloat;
class Rod;
class Transform;

// The player's fishing gear on the humanoid's model: the rod in the right hand with its tip, line and
// float, one rod model per rod of the table on the back, the point that holds a fish, and the
// FishingController on the model itself, so that the trader and the rod stands know the player by
// it. The fishing poses play on the model's animator. The tap zone's pointer down and up go to the
// controller.
//
//   Model                              FishingController
//   Model/.../RightHand/Rod            Rod, hidden until fishing mode is on
//   Model/.../RightHand/Rod/EndOfRod   faces the body's forward (FollowRotation); the float leaves here
//   Model/.../RightHand/Rod/Line       the fishing line, shown while the float is out
//   Model/.../Chest/RodBackPack        RodBackPack, one model per rod id
//   Model/.../Chest/FishHands          parent of the fish held in the hands
//   RodFloat                           a scene root, so that the player's moves do not drag it
class PlayerRig
{
public:
    // Impulse of the float at full power (it weighs 50 g: about 11 m/s).
    static constexpr float kPowerMultiplier = 0.55f;

    // The rod rests in the right fist and, in the hold pose, points forward and up from it; the pole
    // starts a little behind the fist and the line leaves from its tip.
    static inline const Vector3 kGrip{0.0f, -0.08f, 0.02f};
    static inline const Vector3 kRodInFist{140.0f, 0.0f, 0.0f};
    static inline const Vector3 kRodCentre{0.0f, 0.65f, 0.0f};
    static inline const Vector3 kRodTip{0.0f, 1.45f, 0.0f};
    // On the back, below the shoulders, slung across it.
    static inline const Vector3 kBack{0.0f, 0.12f, -0.14f};
    static inline const Vector3 kBackRodTurn{0.0f, 0.0f, 35.0f};
    // Wide and pale enough to show from the camera's distance, tens of metres out.
    static constexpr float kLineWidth = 0.035f;
    static inline const Color kLineColor{0.95f, 0.97f, 1.0f, 0.9f};

    static FishingController& Build(GameObject& model, Animator& animator, GameObject* tapZone,
                                    const RodConfig& rods);

private:
    static Rod& BuildRod(Transform& hand, Transform& body);
    static RodFloat& BuildFloat(const Transform& tip);
    static RodBackPack& BuildBackRods(Transform& chest, const RodConfig& rods);
    static void BindTapZone(GameObject& tapZone, FishingController& controller);
};
