/*
 * Checks that a system added in the middle of a frame phase already takes part in the later phases
 * of that frame. Installer and Late report into one shared list, so the numbers show the order of
 * the calls.
 */
#include "engine/core/EngineSystem.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {
std::vector<int> g_calls;

struct Late : EngineSystem
{
    void AdvanceTweens() override { g_calls.push_back(2); }
};

// Installs another system the first time it runs, as services do on first use.
struct Installer : EngineSystem
{
    void DispatchPointer() override
    {
        g_calls.push_back(1);
        // The extra systems make the engine's collection grow while a phase is being dispatched.
        for (int i = 0; i < 16; ++i)
            Engine::Current().AddSystem<EngineSystem>();
        // Without this check the second frame would add another Late and put an extra 2 in the
        // list.
        if (Engine::Current().GetSystem<Late>() == nullptr)
            Engine::Current().AddSystem<Late>();
    }
};

class EngineSystemTest : public EngineFixture
{};

TEST_F(EngineSystemTest, SystemInstalledDuringAPhaseRunsFromThatFrameOn)
{
    g_calls.clear();
    engine->AddSystem<Installer>();
    Step(2);
    EXPECT_EQ(g_calls, (std::vector<int>{1, 2, 1, 2}));
}
} // namespace
