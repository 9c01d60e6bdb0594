#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/kit/TestHumanoid.h"

#include <memory>
#include <string>

// A weapon built as the kit expects one, already taken in by the humanoid's inventory: under the aim
// pivot, its holder set, at the end of the weapon list. Its body child carries the animator with
// "Shoot" and "Reload" and the grips, mesh and barrel; the left grip sits left of the right one.
struct TestWeapon
{
    TestWeapon(TestHumanoid& holder, const std::string& name)
    {
        GameObject& root = GameObject::Create(name, holder.aimHelper);
        audio = &root.AddComponent<AudioSource>();
        audio->playOnAwake = false;
        GameObject& body = GameObject::Create("Body", &root.transform());
        body.AddComponent<Animator>(std::make_shared<const AnimatorController>(Controller()));
        GameObject::Create("LeftHand", &body.transform()).transform().SetLocalPosition({-0.1f, 0, 0.25f});
        GameObject::Create("RightHand", &body.transform()).transform().SetLocalPosition({0, -0.05f, 0});
        mesh = &GameObject::Create("Mesh", &body.transform());
        GameObject::Create("Barrel", &body.transform()).transform().SetLocalPosition({0, 0.05f, 0.4f});
        // Its parts are there before it wakes up, as a built weapon's are.
        weapon = &root.AddComponent<Gaitwerk::Weapon::WeaponBase>();
        weapon->weapon = name;
        weapon->humanoidCore = holder.core;
        holder.inventory->weapons.push_back(weapon);
        weapon->ToggleRenderer(false);
    }

    // A magazine of `capacity` holding `loaded`, `reserve` bullets beside it, reloads of `reloadTime`.
    void Load(int capacity, int loaded, int reserve, float reloadTime = 1.0f) const
    {
        weapon->maxInClipBullets = capacity;
        weapon->currentAmmo = loaded;
        weapon->reloadBullets = reserve;
        weapon->reloadTime = reloadTime;
    }

    static AnimatorController Controller()
    {
        AnimatorController controller;
        AnimatorController::Layer layer{.name = "Base Layer", .defaultState = "Idle"};
        layer.states = {{.name = "Idle"}, {.name = "Shoot"}, {.name = "Reload"}};
        controller.layers = {layer};
        return controller;
    }

    Gaitwerk::Weapon::WeaponBase* weapon = nullptr;
    AudioSource* audio = nullptr;
    GameObject* mesh = nullptr;
};
