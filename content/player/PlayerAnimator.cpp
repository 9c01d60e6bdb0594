/*
 * Describes the player's animation as data, in two layers. The base layer switches itself between
 * two looping states on a Bool parameter, while the fishing layer has no transitions, so its
 * states change only when code asks for one. The controller is built once and then shared.
 */
#include "content/player/PlayerAnimator.h"

#include "engine/anim/AnimatorController.h"

namespace {
using Controller = AnimatorController;
using Mode = AnimatorConditionMode;

Controller::Layer BaseLayer()
{
    Controller::Layer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    Controller::State idle{.name = "Idle", .length = 2.0f, .loop = true};
    // This condition and the one on Carry are opposites, so the parameter's value settles which
    // state the layer ends in.
    idle.transitions.push_back(
        {.destination = "Carry", .conditions = {{Mode::If, "IsCarring"}}, .duration = 0.1f});
    Controller::State carry{.name = "Carry", .length = 1.6f, .loop = true};
    carry.transitions.push_back(
        {.destination = "Idle", .conditions = {{Mode::IfNot, "IsCarring"}}, .duration = 0.1f});
    // The states are copied here, so transitions must be added before this line.
    layer.states = {idle, carry};
    return layer;
}

// Clip lengths of the fishing poses: a held rod, the cast, the wait for the bite and the pull.
Controller::Layer FishingLayer()
{
    Controller::Layer layer;
    layer.name = "Fishing";
    layer.defaultState = "New State";
    layer.states = {
        {.name = "New State", .length = 0.0f},
        {.name = "Fishing_1", .length = 1.2f, .loop = true},
        {.name = "Fishing_2", .length = 0.9f},
        {.name = "Fishing_3", .length = 2.5f, .loop = true},
        {.name = "Fishing_4", .length = 0.8f, .loop = true},
    };
    return layer;
}
} // namespace

std::shared_ptr<const AnimatorController> PlayerAnimator::Controller()
{
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>();
        built->parameters = {{"IsCarring", AnimatorControllerParameterType::Bool}};
        // List order sets the layer index: base 0, fishing 1.
        built->layers = {BaseLayer(), FishingLayer()};
        return std::shared_ptr<const AnimatorController>(std::move(built));
    }();
    return controller;
}
