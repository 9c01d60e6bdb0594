/*
 * Checks when animation events, parameter curves and the IK pass happen within a frame. A Listener
 * on the model appends each call it receives to one shared list, which is cleared before each
 * test, so both the number and the order of calls can be compared. A frame covers the time from
 * its start up to but not including its end: an event exactly on the end of a frame fires in the
 * next one. The expected counts below all rest on that rule and on the frame of 0.125 seconds.
 */
#include "engine/core/CallableRegistry.h"
#include "engine/core/Time.h"
#include "tests/engine_anim/AnimatorFixture.h"

#include <string>
#include <vector>

namespace {
using Type = AnimatorControllerParameterType;
using State = AnimatorController::State;

// Shared by all Listener objects and outlives the tests, so SetUp must clear it.
std::vector<std::string> g_calls;

// The animation-event receiver of a model, which also takes part in the IK pass.
class Listener : public Behaviour
{
public:
    Listener()
    {
        // Events name their function by text, so the methods have to be registered under those
        // names before the first event fires. Doing it in the constructor guarantees that for any
        // model that has a Listener.
        CallableRegistry::Register<Listener>("Footstep", &Listener::Footstep);
        CallableRegistry::Register<Listener>("ResetJumpTrigger", &Listener::ResetJumpTrigger);
    }
    void Footstep() { g_calls.push_back("Footstep"); }
    void ResetJumpTrigger() { g_calls.push_back("ResetJumpTrigger"); }
    void OnAnimatorIK(int layer) override { g_calls.push_back("IK " + std::to_string(layer)); }
};

class AnimatorEventTest : public AnimatorFixture
{
protected:
    void SetUp() override { g_calls.clear(); }
    int CountOf(const std::string& call) const
    {
        return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
    }
};

TEST_F(AnimatorEventTest, EventFiresOncePerPassOfALoopingState)
{
    model.AddComponent<Listener>();
    Make(OneLayer({{.name = "Walk", .length = 1.0f, .loop = true, .events = {{0.5f, "Footstep"}}}}));
    // Three frames reach 0.375 and the fourth reaches exactly 0.5, which does not yet fire. The
    // fifth covers 0.5 to 0.625 and fires. Eight more frames end at 1.625 and pass 1.5, which
    // gives the second call.
    Tick(3);
    EXPECT_EQ(CountOf("Footstep"), 0);
    Tick();
    EXPECT_EQ(CountOf("Footstep"), 0);
    Tick();
    EXPECT_EQ(CountOf("Footstep"), 1);
    Tick(8);
    EXPECT_EQ(CountOf("Footstep"), 2);
}

TEST_F(AnimatorEventTest, EventOfANonLoopingStateFiresOnceAndAtTimeZeroOnEntry)
{
    model.AddComponent<Listener>();
    Animator& animator = Make(OneLayer(
        {{.name = "Idle", .loop = true},
         {.name = "Jump", .length = 0.5f, .events = {{0.0f, "ResetJumpTrigger"}, {1.0f, "Footstep"}}}}));
    Tick();
    animator.Play("Jump");
    // The first frame of "Jump" starts at 0 and so includes the event placed there.
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ResetJumpTrigger"}));
    // Twenty more frames are far longer than the state's half second, yet neither event repeats.
    // The one at 1.0 fires although it lies at the very end of the state.
    Tick(20);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ResetJumpTrigger", "Footstep"}));
}

TEST_F(AnimatorEventTest, EventsOfBothStatesFireDuringAFade)
{
    model.AddComponent<Listener>();
    Animator& animator = Make(
        OneLayer({{.name = "Walk", .length = 1.0f, .loop = true, .events = {{0.125f, "Footstep"}}},
                  {.name = "Run", .length = 1.0f, .loop = true, .events = {{0.0f, "ResetJumpTrigger"}}}}));
    // Ends at 0.125, exactly on Walk's event, which therefore waits for the next frame. In that
    // frame Walk goes on from 0.125 and "Run" starts at 0, so both fire, the state being left
    // first.
    Tick();
    animator.CrossFade("Run", 1.0f);
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Footstep", "ResetJumpTrigger"}));
}

TEST_F(AnimatorEventTest, EventWithoutReceiverIsLogged)
{
    // No Listener is added here, so nothing on the model can take the call.
    Make(OneLayer({{.name = "Walk", .loop = true, .events = {{0.0f, "Footstep"}}}}));
    Tick();
    EXPECT_TRUE(log.Contains(
        LogType::Error, "'model' AnimationEvent 'Footstep' has no receiver! Are you missing a component?"));
}

TEST_F(AnimatorEventTest, FrozenOrDisabledAnimatorFiresNoEvents)
{
    model.AddComponent<Listener>();
    Animator& animator =
        Make(OneLayer({{.name = "Walk", .length = 0.25f, .loop = true, .events = {{0.5f, "Footstep"}}}}));
    // At 0.25 seconds a pass, eight running frames would be four passes and four calls. Time scale
    // goes back to 1 before the animator is disabled, so that the second half tests the disabling
    // alone.
    Time::SetTimeScale(0.0f);
    Tick(8);
    Time::SetTimeScale(1.0f);
    animator.SetEnabled(false);
    Tick(8);
    EXPECT_EQ(CountOf("Footstep"), 0);
}

TEST_F(AnimatorEventTest, CurveWritesItsFloatParameterAndBlendsTowardTheDefaultInAFade)
{
    const AnimatorController::Curve foot{"LeftFootCurve", {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}};
    Animator& animator = Make(OneLayer({{.name = "Walk", .length = 1.0f, .loop = true, .curves = {foot}},
                                        {.name = "Idle", .length = 1.0f, .loop = true}},
                                       {{"LeftFootCurve", Type::Float, 0.5f}}));
    // At 0.125 the curve is a quarter of the way from 0 at time 0 to 1 at time 0.5.
    Tick();
    EXPECT_FLOAT_EQ(animator.GetFloat("LeftFootCurve"), 0.25f);
    Tick(9);
    // 1.25 passes: a quarter into the second pass.
    EXPECT_FLOAT_EQ(animator.GetFloat("LeftFootCurve"), 0.5f);
    // Starts again at 0.5, from where the curve stays at 1 to the end of the pass. The value of
    // Walk is then constant during the fade and only the fade's progress changes the result: (1 +
    // 0.5) / 2 = 0.75.
    animator.Play("Walk", 0, 0.5f);
    animator.CrossFadeInFixedTime("Idle", 0.5f);
    Tick(2);
    // Halfway through the fade: the curve's 1 and Idle's default 0.5.
    EXPECT_FLOAT_EQ(animator.GetFloat("LeftFootCurve"), 0.75f);
    Tick(2);
    // The fade is over and "Idle" has no such curve, so a value set from outside is no longer
    // overwritten.
    animator.SetFloat("LeftFootCurve", 0.125f);
    Tick();
    EXPECT_FLOAT_EQ(animator.GetFloat("LeftFootCurve"), 0.125f);
}

TEST_F(AnimatorEventTest, CurveOnANonFloatParameterWritesNothing)
{
    // A value of 1 would read as a set trigger if the curve were written to it.
    const AnimatorController::Curve curve{"Jump", {{0.0f, 1.0f}}};
    Animator& animator =
        Make(OneLayer({{.name = "Walk", .loop = true, .curves = {curve}}}, {{"Jump", Type::Trigger}}));
    Tick();
    EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST_F(AnimatorEventTest, IkPassFollowsTheEventsOnFlaggedLayersOnly)
{
    auto& listener = model.AddComponent<Listener>();
    AnimatorController controller =
        OneLayer({{.name = "Walk", .loop = true, .events = {{0.0f, "Footstep"}}}});
    // Layers 1 and 3 have the flag and layers 0 and 2 do not, so the expected numbers 1 and 3 are
    // layer indexes, not a running count of passes.
    controller.layers.push_back({.name = "Arms", .ikPass = true, .states = {{.name = "Hold"}}});
    controller.layers.push_back({.name = "Legs", .states = {{.name = "Stand"}}});
    controller.layers.push_back({.name = "Feet", .ikPass = true, .states = {{.name = "Plant"}}});
    Make(controller);
    Tick();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Footstep", "IK 1", "IK 3"}));
    // The flags are still set, so an unchanged call count shows that a disabled component is left
    // out of the pass.
    listener.SetEnabled(false);
    Tick();
    EXPECT_EQ(g_calls.size(), 3u);
}
} // namespace
