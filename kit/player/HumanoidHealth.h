#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Gaitwerk::Player {

class HumanoidCore;

// The hit points of one humanoid, player or not, beside its core on the root. Damage lowers them,
// healing raises them up to the maximum, and reaching zero kills: the core is marked dead, its
// movement stops, the body drops into the ragdoll and `OnDeath` tells the humanoid's other parts (a
// non-player character's walk stops there). A revival gives the maximum back and gets the body up.
class HumanoidHealth : public Behaviour
{
public:
    static constexpr const char* Version = "1.0.0";

    void Start() override;

    bool IsDead() const { return isDead; }
    int GetHealth() const { return health; }
    // Sets the hit points as they are: no cap, no kill, no notification.
    void SetHealth(int hp) { health = hp; }
    // Up to `maxHealth`; nothing while dead. A negative amount lowers the health and never kills.
    void Heal(int hp);
    // Kills at 0 or less; ignored, with a log line, while dead. A negative amount heals past the cap.
    void Damage(int hp);
    void Kill();
    // Back to `maxHealth` and up out of the ragdoll; nothing while alive.
    void Revive();

    // The new health, for a player-type humanoid only.
    Event<int> OnHealthChange;
    // Every kill, once the core is marked dead and still, before the body drops into the ragdoll.
    Event<> OnDeath;

    // Settings. The core is the one on the same object unless set.
    Ref<HumanoidCore> humanoidCore;
    int health = 100;
    // The cap of healing and what a revival restores.
    int maxHealth = 100;
    bool isDead = false;

private:
    HumanoidCore* Core();
    bool IsPlayer();
    void NotifyHealth();
    // Marks the core dead and, for a non-player character, zeroes its movement input.
    void MarkCoreDead(HumanoidCore& core);

    bool missingCoreReported = false;
};

} // namespace Gaitwerk::Player
