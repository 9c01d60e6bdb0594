#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
PerRun<Event<>> g_shutdownHeard;
PerRun<std::optional<std::string>> g_record;
std::vector<std::string> g_seen;

// Tells at its destruction what the run's state looked like then.
class Witness : public Behaviour
{
public:
    void OnDestroy() override
    {
        g_seen.push_back("record " + g_record.value_or("none"));
        g_shutdownHeard.Invoke();
    }
};

TEST(RunStateTest, EngineDropsStaticEventHandlersBeforeItsObjectsGoAndResetsValuesAfter)
{
    g_seen.clear();
    auto engine = std::make_unique<Engine>();
    GameObject::Create("Witness").AddComponent<Witness>();
    g_record = "caught a pike";
    g_shutdownHeard.Add([] { g_seen.push_back("handler of the run"); });
    engine.reset();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"record caught a pike"}));
    EXPECT_EQ(g_record, std::nullopt);
    EXPECT_TRUE(g_shutdownHeard.empty());

    // The next engine starts from the state the first one saw, and its run is reset in turn.
    engine = std::make_unique<Engine>();
    g_record = "caught a carp";
    engine.reset();
    EXPECT_EQ(g_record, std::nullopt);
}

TEST(RunStateTest, StateThatIsGoneIsNoLongerReset)
{
    int resets = 0;
    const RunState::Token token = RunState::Add(RunState::Phase::AfterObjectsGo, [&] { ++resets; });
    {
        PerRun<std::optional<int>> local;
        local = 3;
        RunState::ResetAll();
        EXPECT_EQ(local, std::nullopt);
    }
    RunState::Remove(token);
    // Reaching the destroyed value again would be a use after its end, which the sanitizers report.
    RunState::ResetAll();
    EXPECT_EQ(resets, 1);
}

} // namespace
