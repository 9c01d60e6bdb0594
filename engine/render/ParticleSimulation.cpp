/*
 * Finds or adds the current engine's particle simulation and steps the active particle systems
 * from it.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

ParticleSimulation& ParticleSimulation::Get()
{
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<ParticleSimulation>())
        return *system;
    return engine.AddSystem<ParticleSimulation>();
}

void ParticleSimulation::AdvanceEffects()
{
    // Read once, so the systems all advance by the same time.
    const float deltaTime = Time::deltaTime();
    for (ParticleSystem* system : Engine::Current().FindObjectsOfType<ParticleSystem>(false))
        if (system->isActiveAndEnabled())
            Engine::SafeCall([&] { system->Simulate(deltaTime); });
}
