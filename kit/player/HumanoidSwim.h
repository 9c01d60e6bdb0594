#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Gaitwerk::Player {

class HumanoidCore;

// A swimming add-on beside the core on a humanoid's root: every physics step it looks for water
// under the model, shrinks the capsule while swimming, switches the core's extra gravity off, keeps
// the animator's "Swimming" flag and floats the body with a damped lift; every frame while swimming
// it sets the horizontal velocity from the move input.
class HumanoidSwim : public Behaviour
{
public:
    static constexpr int Swimming = Animator::StringToHash("Swimming");

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    float normalSpeed = 2.3f;
    // While the core runs.
    float fastSpeed = 2.3f;
    // Capsule height while swimming.
    float swimHeight = 0.5f;
    // Height of the water surface for the lift.
    float waterLevel = 0.0f;
    // Depth over which the lift grows to the size of gravity.
    float floatHeight = 0.0f;
    // Where the lift acts, in the model's own axes.
    Vector3 buoyancyCentreOffset;
    float bounceDamp = 0.0f;
    // The result of the last water test.
    bool isSwimming = false;
    // Nothing reads it.
    int waterLayer = 0;
    // Layers the water ray hits.
    int waterLayerMasker = 0;

private:
    bool CanSwim();
    bool IsAssembled() const;

    Ref<HumanoidCore> humanoidCore;
    // The height the capsule eases toward, and its height out of water.
    float currentHeight = 0.0f;
    float normalHeight = 0.0f;
    bool normalHeightTaken = false;
    float heightFromGroundRaycast = 5.0f;
    float raycastDownDistance = 0.35f;
};

} // namespace Gaitwerk::Player
