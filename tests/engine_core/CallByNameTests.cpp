/*
 * Checks calling component methods by a registered name, either at once through CallableRegistry
 * or later through Invoke. The components register their names in their constructors and append to
 * g_calls when called, so a test compares both who was called and in what order. Delays count in
 * game time, stepped in ticks of 0.125 s.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/CallableRegistry.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Outlives the single test, so the fixture empties it before each one.
std::vector<std::string> g_calls;

class Shooter : public Behaviour
{
public:
    // Runs for derived components too and again for each new one, so the same entries are
    // registered repeatedly; a name must still lead to one call per component.
    Shooter()
    {
        CallableRegistry::Register<Shooter>("ShellEjection", &Shooter::ShellEjection);
        CallableRegistry::Register<Shooter>("FullMagAppear", &Shooter::FullMagAppear);
        CallableRegistry::Register<Shooter>("Again", &Shooter::Again);
    }
    void ShellEjection() { g_calls.push_back("Shooter.ShellEjection"); }
    void FullMagAppear() { g_calls.push_back("Shooter.FullMagAppear"); }
    // Schedules itself again from inside its own delayed call.
    void Again()
    {
        g_calls.push_back("Shooter.Again");
        Invoke("Again", 0.25f);
    }
};

class Listener : public Behaviour
{
public:
    Listener() { CallableRegistry::Register<Listener>("ShellEjection", &Listener::Hear); }
    void Hear() { g_calls.push_back("Listener.ShellEjection"); }
};

class Thrower : public Behaviour
{
public:
    Thrower() { CallableRegistry::Register<Thrower>("ShellEjection", &Thrower::Fail); }
    void Fail() { throw std::runtime_error("receiver failed"); }
};

class HeavyShooter : public Shooter
{
public:
    // The Shooter constructor has already run, so this type has an entry of its own beside the
    // inherited one.
    HeavyShooter() { CallableRegistry::Register<HeavyShooter>("ShellEjection", &HeavyShooter::Eject); }
    void Eject() { g_calls.push_back("HeavyShooter.ShellEjection"); }
};

// Registers nothing itself and so answers through the entries of Shooter.
class LightShooter : public Shooter
{};

class Bystander : public Behaviour
{};

class CallByNameTest : public EngineFixture
{
protected:
    // A power of two, so that sums of ticks are exact and a call falls due on a definite tick.
    static constexpr float kTick = 0.125f;
    void SetUp() override { g_calls.clear(); }
    void Tick(int frames = 1) { Step(frames, kTick); }

    GameObject& object = GameObject::Create("weapon");
};

TEST_F(CallByNameTest, SendMessageReachesEveryComponentThatRegisteredTheName)
{
    object.AddComponent<Bystander>();
    object.AddComponent<Shooter>();
    // A disabled component still receives messages; the Bystander, which has no such name, is
    // passed over without a log entry.
    object.AddComponent<Listener>().SetEnabled(false);
    CallableRegistry::SendMessage(object, "ShellEjection");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Shooter.ShellEjection", "Listener.ShellEjection"}));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CallByNameTest, OwnTypeEntryWinsOverTheBaseTypeEntry)
{
    object.AddComponent<HeavyShooter>();
    object.AddComponent<LightShooter>();
    // Two components, two calls: HeavyShooter is not also called through its base entry.
    EXPECT_EQ(CallableRegistry::Deliver(object, "ShellEjection"), 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"HeavyShooter.ShellEjection", "Shooter.ShellEjection"}));
}

TEST_F(CallByNameTest, NameWithoutReceiverIsLoggedAndIgnored)
{
    object.AddComponent<Shooter>();
    CallableRegistry::SendMessage(object, "Reload");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "SendMessage Reload has no receiver!"));
    // Call asks only the given component, so the Shooter on the same object does not help.
    EXPECT_FALSE(CallableRegistry::Call(object.AddComponent<Bystander>(), "ShellEjection"));
}

TEST_F(CallByNameTest, ThrowingReceiverIsLoggedAndTheOthersStillRun)
{
    object.AddComponent<Thrower>();
    object.AddComponent<Listener>();
    // The receiver that throws is counted as reached.
    EXPECT_EQ(CallableRegistry::Deliver(object, "ShellEjection"), 2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Listener.ShellEjection"});
    EXPECT_TRUE(log.Contains(LogType::Exception, "receiver failed"));
}

TEST_F(CallByNameTest, InvokeCallsOnceAfterTheDelayInGameTime)
{
    auto& shooter = object.AddComponent<Shooter>();
    shooter.Invoke("FullMagAppear", 0.5f);
    // Three ticks are 0.375 s, short of the 0.5 s delay; the fourth makes it due.
    Tick(3);
    EXPECT_TRUE(g_calls.empty());
    Tick();
    EXPECT_EQ(g_calls, std::vector<std::string>{"Shooter.FullMagAppear"});
    Tick(8);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(CallByNameTest, TimeScaleZeroHoldsAnInvoke)
{
    auto& shooter = object.AddComponent<Shooter>();
    Time::SetTimeScale(0.0f);
    shooter.Invoke("FullMagAppear", 0.25f);
    Tick(10);
    EXPECT_TRUE(g_calls.empty());
    Time::SetTimeScale(1.0f);
    // The ten frozen ticks counted for nothing: the full 0.25 s still has to pass.
    Tick(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Shooter.FullMagAppear"});
}

TEST_F(CallByNameTest, DeactivationCancelsAnInvokeAndDisablingDoesNot)
{
    auto& shooter = object.AddComponent<Shooter>();
    shooter.Invoke("FullMagAppear", 0.25f);
    // Drops the pending call, and activating the object again does not bring it back.
    object.SetActive(false);
    object.SetActive(true);
    shooter.Invoke("ShellEjection", 0.25f);
    shooter.SetEnabled(false);
    Tick(4);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Shooter.ShellEjection"});
}

TEST_F(CallByNameTest, InvokeOnAnInactiveObjectSchedulesNothing)
{
    auto& shooter = object.AddComponent<Shooter>();
    object.SetActive(false);
    // Even without a delay the request is dropped, and silently, as the empty log shows.
    shooter.Invoke("FullMagAppear", 0.0f);
    object.SetActive(true);
    Tick(4);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CallByNameTest, CancelInvokeByNameKeepsTheOtherNames)
{
    auto& shooter = object.AddComponent<Shooter>();
    shooter.Invoke("FullMagAppear", 0.25f);
    shooter.Invoke("ShellEjection", 0.25f);
    shooter.Invoke("FullMagAppear", 0.5f);
    // Removes both pending calls of that name, the one due at 0.25 s and the one at 0.5 s.
    shooter.CancelInvoke("FullMagAppear");
    Tick(6);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Shooter.ShellEjection"});
}

TEST_F(CallByNameTest, CancelInvokeStopsACallThatScheduledItselfAgain)
{
    auto& shooter = object.AddComponent<Shooter>();
    shooter.Invoke("Again", 0.25f);
    Tick(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"Shooter.Again"});
    // The call at 0.25 s has already scheduled the next for 0.5 s. Without the cancel, the six
    // ticks below would bring three more.
    shooter.CancelInvoke();
    Tick(6);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(CallByNameTest, InvokeOfAnUnregisteredNameIsLoggedWhenDue)
{
    auto& bystander = object.AddComponent<Bystander>();
    // The name is looked up when the call falls due, so scheduling an unknown one logs nothing
    // yet.
    bystander.Invoke("Reload", 0.125f);
    EXPECT_TRUE(log.entries().empty());
    Tick(2);
    // The message holds the full type name, so renaming Bystander or moving it out of the unnamed
    // namespace changes the expected text.
    EXPECT_TRUE(
        log.Contains(LogType::Error,
                     "Trying to Invoke method: (anonymous namespace).Bystander.Reload couldn't be called."));
}
} // namespace
