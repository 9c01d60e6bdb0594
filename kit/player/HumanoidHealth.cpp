/*
 * Keeps one humanoid's hit points and carries death and revival over to its core. Damage and Heal
 * use saturating sums and end in NotifyHealth; damage that leaves zero or less goes through Kill,
 * which marks the core before raising OnDeath and toggles the ragdoll after it. Without a core the
 * numbers still change.
 */
#include "kit/player/HumanoidHealth.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/RagdollHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Gaitwerk::Player {

namespace {
// Hit points saturate instead of overflowing when huge amounts meet.
int SaturatedSum(int a, int b)
{
    // Widening one operand makes the addition 64-bit: 2147483647 + 1 reaches 2147483648 and is
    // clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatedNegation(int value)
{
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
}
} // namespace

void HumanoidHealth::Start()
{
    if (!humanoidCore)
        humanoidCore = GetComponent<HumanoidCore>();
}

// Looks again whenever the reference is empty, so calls made before Start can find the core too;
// the error is logged once per component.
HumanoidCore* HumanoidHealth::Core()
{
    if (!humanoidCore)
        humanoidCore = GetComponent<HumanoidCore>();
    if (!humanoidCore && !missingCoreReported) {
        missingCoreReported = true;
        Debug::LogError(
            Format("[HumanoidHealth] {0} has no HumanoidCore; its health changes but nothing falls", name()));
    }
    return humanoidCore.get();
}

bool HumanoidHealth::IsPlayer()
{
    const HumanoidCore* core = Core();
    return core != nullptr && core->humanoidType == HumanoidCore::Type::Player;
}

void HumanoidHealth::NotifyHealth()
{
    if (IsPlayer())
        OnHealthChange.Invoke(health);
}

void HumanoidHealth::Heal(int hp)
{
    if (isDead)
        return;
    // The cap also pulls down health that negative damage raised past it: with a maximum of 100,
    // 120 healed by 10 becomes 100.
    health = std::min(SaturatedSum(health, hp), maxHealth);
    NotifyHealth();
}

void HumanoidHealth::Damage(int hp)
{
    if (isDead) {
        Debug::Log(Format("[HumanoidHealth] {0} is dead; damage of {1} ignored", name(), hp));
        return;
    }
    health = SaturatedSum(health, SaturatedNegation(hp));
    if (health <= 0)
        Kill();
    NotifyHealth();
}

void HumanoidHealth::Kill()
{
    health = 0;
    isDead = true;
    HumanoidCore* core = Core();
    if (core != nullptr)
        MarkCoreDead(*core);
    OnDeath.Invoke();
    // ToggleRagdoll works both ways, so a body already lying is skipped, or it could get up on
    // dying.
    if (core != nullptr && core->ragdollHelper &&
        core->ragdollHelper->state == RagdollHelper::RagdollState::animated)
        core->ToggleRagdoll();
    NotifyHealth();
}

void HumanoidHealth::MarkCoreDead(HumanoidCore& core)
{
    core.humanoidStatus = HumanoidCore::Status::Dead;
    if (core.humanoidType == HumanoidCore::Type::Player)
        return;
    core.SetXAxis(0.0f);
    core.SetYAxis(0.0f);
}

void HumanoidHealth::Revive()
{
    if (!isDead)
        return;
    health = maxHealth;
    isDead = false;
    if (HumanoidCore* core = Core()) {
        core->humanoidStatus = HumanoidCore::Status::Active;
        // Start fetches ragdollHelper anew, so it runs before the test that reads it.
        core->Start();
        // Only a body lying in the ragdoll gets up; a toggle from standing would drop it.
        if (core->ragdollHelper && core->ragdollHelper->state == RagdollHelper::RagdollState::ragdolled)
            core->ToggleRagdoll();
    }
    NotifyHealth();
}

} // namespace Gaitwerk::Player
