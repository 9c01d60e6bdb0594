#pragma once

namespace Gaitwerk::Player {
class HumanoidCore;
}
class Animator;

// The humanoid figure's ragdoll: a rigid body with one collider on each main bone (hips, spine
// with the chest, head, upper and lower arms and legs; the hands and feet ride on the bones
// above them), on "Ignore Raycast" so that the kit's casts do not see the body itself, each joined
// to the body above it with the reach of a human joint: ball-and-socket at the hips, waist,
// neck and shoulders, hinges at the knees and elbows. The bodies are kinematic until the core
// drops the humanoid into the ragdoll; the core gets them (hips first) and the hips' parent.
class HumanoidRagdoll
{
public:
    // Reports each main bone the model lacks and leaves it out; without hips there is no ragdoll.
    static void Build(const Animator& animator, Gaitwerk::Player::HumanoidCore& core);
};
