#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <utility>

// A model object with an animator. Frames are an eighth of a second, exact in binary, so fades,
// exit times and events land on frame boundaries.
class AnimatorFixture : public EngineFixture
{
protected:
    static constexpr float kTick = 0.125f;

    Animator& Make(AnimatorController controller)
    {
        return model.AddComponent<Animator>(
            std::make_shared<const AnimatorController>(std::move(controller)));
    }
    void Tick(int frames = 1) { Step(frames, kTick); }

    GameObject& model = GameObject::Create("model");
};

// One layer named "Base" with the given states; the first is the default.
inline AnimatorController OneLayer(std::vector<AnimatorController::State> states,
                                   std::vector<AnimatorController::Parameter> parameters = {})
{
    AnimatorController controller;
    controller.parameters = std::move(parameters);
    controller.layers.push_back({.name = "Base", .states = std::move(states)});
    return controller;
}
