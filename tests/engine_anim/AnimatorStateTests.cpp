/*
 * Moves an Animator in fixed ticks and checks which state a layer plays, how far it has got and
 * when a fade ends. The tests on AnimatorStateTest share a two-layer controller and steer it with
 * Play, CrossFade and CrossFadeInFixedTime. The tests on AnimatorFixture build their own one-layer
 * controller and look at speeds, authored transitions, time scale and enabling. One Tick is worth
 * 0.125 s of game time at time scale 1, and the expected times rest on that.
 */
#include "engine/core/Time.h"
#include "tests/engine_anim/AnimatorFixture.h"

#include <limits>
#include <memory>

namespace {
using Type = AnimatorControllerParameterType;
using State = AnimatorController::State;

// The fishing layer of the character: a base layer and layer 1 with the fishing poses.
AnimatorController FishingLayers()
{
    AnimatorController controller = OneLayer({{.name = "Grounded", .length = 1.0f, .loop = true}});
    // The default state is picked by name, not by place: "New State" stands second in the list.
    // Fishing_2 lasts 2 s, so its normalized time differs from its seconds and a mix-up of the two
    // shows.
    controller.layers.push_back({.name = "Fishing",
                                 .defaultState = "New State",
                                 .states = {{.name = "Fishing_1", .length = 1.0f, .loop = true},
                                            {.name = "New State", .length = 0.0f},
                                            {.name = "Fishing_2", .length = 2.0f}}});
    return controller;
}

class AnimatorStateTest : public AnimatorFixture
{
protected:
    // The initializer may call Make because the base fixture is constructed before this member.
    Animator& animator = Make(FishingLayers());

    // Defaults to layer 1, where these tests move states; layer 0 is read to show that it stayed
    // put.
    AnimatorStateInfo Current(int layer = 1) const { return animator.GetCurrentAnimatorStateInfo(layer); }
    AnimatorStateInfo Next(int layer = 1) const { return animator.GetNextAnimatorStateInfo(layer); }
};

TEST_F(AnimatorStateTest, LayersStartInTheirDefaultStates)
{
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_EQ(animator.GetLayerIndex("Fishing"), 1);
    EXPECT_EQ(animator.GetLayerIndex("Swimming"), -1);
    EXPECT_TRUE(Current(0).IsName("Grounded"));
    EXPECT_TRUE(Current(1).IsName("New State"));
    // A state answers to its bare name and to the name with its own layer in front, but not to a
    // different prefix.
    EXPECT_TRUE(Current(1).IsName("Fishing.New State"));
    EXPECT_FALSE(Current(1).IsName("Base.New State"));
    EXPECT_EQ(Current(1).shortNameHash, Animator::StringToHash("New State"));
    // A state without a clip lasts a second.
    EXPECT_EQ(Current(1).length, 1.0f);
}

TEST_F(AnimatorStateTest, PlayTakesEffectAtOnceOnTheFirstLayerWithTheState)
{
    // Layer -1 searches the layers. Layer 0 has no Fishing_2, so layer 1 takes it, and the result
    // can be read without a Tick.
    animator.Play("Fishing_2", -1, 0.5f);
    EXPECT_TRUE(Current().IsName("Fishing_2"));
    EXPECT_EQ(Current().normalizedTime, 0.5f);
    EXPECT_TRUE(Current(0).IsName("Grounded"));
}

TEST_F(AnimatorStateTest, UnknownStateWarnsAndChangesNothing)
{
    // Leaves the default state first, so that a failed call falling back to the default would be
    // noticed below.
    animator.Play("Fishing_1", 1);
    animator.Play("Fishing_9", 1);
    animator.CrossFade("Fishing_9", 0.2f, 1);
    // Fishing_2 exists, but on layer 1: with an explicit layer the search does not go on to the
    // others.
    animator.CrossFadeInFixedTime("Fishing_2", 0.2f, 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.Play: State 'Fishing_9' could not be found"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.CrossFade: State 'Fishing_9' could not be found"));
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Animator.CrossFadeInFixedTime: State 'Fishing_2' could not be found"));
    EXPECT_TRUE(Current().IsName("Fishing_1"));
    EXPECT_FALSE(animator.IsInTransition(1));
}

TEST_F(AnimatorStateTest, InvalidLayerIndexWarns)
{
    animator.Play("Fishing_1", 2);
    EXPECT_FALSE(animator.IsInTransition(-3));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid Layer Index '2'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid Layer Index '-3'"));
    // An invalid layer still returns an info object; its hash of 0 stands for no state.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(2).shortNameHash, 0);
}

TEST_F(AnimatorStateTest, CrossFadeLastsItsDurationInPassesOfTheTarget)
{
    animator.Play("Fishing_1", 1);
    // 0.25 of the 2 s target: half a second.
    animator.CrossFade("Fishing_2", 0.25f, 1);
    EXPECT_TRUE(animator.IsInTransition(1));
    EXPECT_TRUE(Current().IsName("Fishing_1"));
    EXPECT_TRUE(Next().IsName("Fishing_2"));
    // Three ticks make 0.375 s, short of the 0.5 s fade; the fourth reaches it.
    Tick(3);
    EXPECT_TRUE(animator.IsInTransition(1));
    Tick();
    EXPECT_FALSE(animator.IsInTransition(1));
    EXPECT_TRUE(Current().IsName("Fishing_2"));
    // The target has been playing since the fade began: 0.5 s of its 2 s is 0.25, so ending the
    // fade does not restart it.
    EXPECT_EQ(Current().normalizedTime, 0.25f);
    EXPECT_EQ(Next().shortNameHash, 0);
}

TEST_F(AnimatorStateTest, CrossFadeInFixedTimeCountsSeconds)
{
    // Duration and offset are both in seconds here. The offset of 0.5 s into a 2 s state reads as
    // 0.25, and the fade of 0.25 s takes two ticks.
    animator.CrossFadeInFixedTime("Fishing_2", 0.25f, 1, 0.5f);
    EXPECT_EQ(Next().normalizedTime, 0.25f);
    Tick();
    EXPECT_TRUE(animator.IsInTransition(1));
    Tick();
    EXPECT_TRUE(Current().IsName("Fishing_2"));
}

TEST_F(AnimatorStateTest, ZeroDurationSwitchesAtOnce)
{
    // The offset is a fraction of the target in CrossFade, so 0.5 is read back unchanged.
    animator.CrossFade("Fishing_2", 0.0f, 1, 0.5f);
    EXPECT_FALSE(animator.IsInTransition(1));
    EXPECT_TRUE(Current().IsName("Fishing_2"));
    EXPECT_EQ(Current().normalizedTime, 0.5f);
}

TEST_F(AnimatorStateTest, CrossFadeDuringAFadeStartsFromTheStateBeingFadedIn)
{
    animator.CrossFade("Fishing_2", 0.5f, 1);
    Tick();
    // The same target again keeps the running fade.
    animator.CrossFade("Fishing_2", 0.5f, 1);
    // One tick of 0.125 s in a 2 s state is 0.0625. A restarted fade would read 0 here.
    EXPECT_EQ(Next().normalizedTime, 0.0625f);
    // A different target does replace the fade: Fishing_2 becomes the current state with its time
    // kept, although its 1 s fade had only begun.
    animator.CrossFade("Fishing_1", 0.2f, 1);
    EXPECT_TRUE(Current().IsName("Fishing_2"));
    EXPECT_EQ(Current().normalizedTime, 0.0625f);
    EXPECT_TRUE(Next().IsName("Fishing_1"));
}

TEST_F(AnimatorStateTest, PlayEndsAFade)
{
    animator.CrossFade("Fishing_2", 0.5f, 1);
    animator.Play("Fishing_1", 1);
    EXPECT_FALSE(animator.IsInTransition(1));
}

TEST_F(AnimatorStateTest, LayerWeightIsClampedAndRebindRestoresIt)
{
    // NaN needs its own row because it compares false with both bounds, so a plain clamp could let
    // it through.
    const struct
    {
        float set;
        float read;
    } cases[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        animator.SetLayerWeight(1, c.set);
        EXPECT_EQ(animator.GetLayerWeight(1), c.read) << c.set;
    }
    // The last row left the weight at 0, so reading 1 afterwards can only come from Rebind.
    animator.Rebind();
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
}

// Expected value is frames * 0.125 * state speed * animator speed / 0.5. Six frames at normal
// speed give 0.75 / 0.5 = 1.5, so whole passes are kept in the number. The state that does not
// loop also runs on past 1, to 3.0 after twelve frames. A negative speed from either side holds
// the time at 0.
TEST_F(AnimatorFixture, NormalizedTimeCountsPassesOfTheClip)
{
    // A state of 0.5 s after a number of frames, by loop flag, state speed and animator speed.
    const struct
    {
        bool loop;
        float stateSpeed;
        float animatorSpeed;
        int frames;
        float normalizedTime;
    } cases[] = {
        {true, 1.0f, 1.0f, 2, 0.5f},  {true, 1.0f, 1.0f, 6, 1.5f}, {false, 1.0f, 1.0f, 12, 3.0f},
        {true, 2.0f, 1.0f, 2, 1.0f},  {true, 1.0f, 0.5f, 4, 0.5f}, {true, 1.0f, -1.0f, 4, 0.0f},
        {true, -2.0f, 1.0f, 4, 0.0f},
    };
    for (const auto& c : cases) {
        Animator& animator =
            GameObject::Create().AddComponent<Animator>(std::make_shared<const AnimatorController>(
                OneLayer({{.name = "Swim", .length = 0.5f, .speed = c.stateSpeed, .loop = c.loop}})));
        animator.SetSpeed(c.animatorSpeed);
        Tick(c.frames);
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Swim"));
        EXPECT_FLOAT_EQ(info.normalizedTime, c.normalizedTime)
            << c.loop << " " << c.stateSpeed << " " << c.animatorSpeed << " " << c.frames;
        // The object of a finished row stays in the scene, so its animator is switched off before
        // the next row ticks.
        animator.SetEnabled(false);
    }
}

TEST_F(AnimatorFixture, ExitTimeTransitionWaitsForTheExitTime)
{
    State shoot{.name = "Shoot", .length = 1.0f};
    shoot.transitions.push_back(
        {.destination = "Idle", .hasExitTime = true, .exitTime = 0.5f, .duration = 0.0f});
    Animator& animator = Make(OneLayer({shoot, {.name = "Idle"}}));
    // Exit time 0.5 of a 1 s state is due at 0.5 s: three ticks reach 0.375 s, the fourth 0.5 s.
    // With duration 0 the switch is complete in that same tick.
    Tick(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, LoopingStateOffersAShortExitTimeOncePerPass)
{
    State walk{.name = "Walk", .length = 1.0f, .loop = true};
    walk.transitions.push_back({.destination = "Stop",
                                .conditions = {{AnimatorConditionMode::If, "Halt"}},
                                .hasExitTime = true,
                                .exitTime = 0.5f,
                                .duration = 0.0f});
    Animator& animator = Make(OneLayer({walk, {.name = "Stop"}}, {{"Halt", Type::Bool}}));
    // Six ticks bring the state to 0.75, past this pass's exit time, before the condition becomes
    // true.
    Tick(6);
    animator.SetBool("Halt", true);
    // Eleven ticks in total give 1.375. The twelfth reaches 1.5, the exit time of the second pass,
    // and only then is the transition taken.
    Tick(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Stop"));
}

TEST_F(AnimatorFixture, NonLoopingStateKeepsItsExitTimeOpen)
{
    State getUp{.name = "Get Up Back", .length = 0.5f};
    getUp.transitions.push_back({.destination = "Grounded",
                                 .conditions = {{AnimatorConditionMode::If, "Ready"}},
                                 .hasExitTime = true,
                                 .exitTime = 0.5f,
                                 .duration = 0.0f});
    Animator& animator = Make(OneLayer({getUp, {.name = "Grounded"}}, {{"Ready", Type::Bool}}));
    // Eight ticks of a 0.5 s state give 2.0, well past the exit time. Without a loop no later pass
    // would offer it again, so it has to stay open until the condition holds.
    Tick(8);
    animator.SetBool("Ready", true);
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Grounded"));
}

// The fade lasts 0.25 of A's 2 s, which is 0.5 s. Counted in B's 0.25 s it would last 0.0625 s and
// be over within one tick.
TEST_F(AnimatorFixture, AuthoredDurationCountsPassesOfTheSourceState)
{
    State a{.name = "A", .length = 2.0f};
    a.transitions.push_back(
        {.destination = "B", .conditions = {{AnimatorConditionMode::If, "Go"}}, .duration = 0.25f});
    Animator& animator = Make(OneLayer({a, {.name = "B", .length = 0.25f}}, {{"Go", Type::Trigger}}));
    animator.SetTrigger("Go");
    // This tick takes the transition but adds nothing to the fade, so four more ticks are needed
    // to fill 0.5 s.
    Tick();
    EXPECT_TRUE(animator.IsInTransition(0));
    Tick(3);
    EXPECT_TRUE(animator.IsInTransition(0));
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesAnyStateButNeverRestartsItsTarget)
{
    AnimatorController controller = OneLayer(
        {{.name = "Grounded", .loop = true}, {.name = "Swim", .loop = true}}, {{"Swimming", Type::Bool}});
    controller.layers[0].anyStateTransitions.push_back(
        {.destination = "Swim", .conditions = {{AnimatorConditionMode::If, "Swimming"}}, .duration = 0.0f});
    Animator& animator = Make(controller);
    animator.SetBool("Swimming", true);
    Tick(3);
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Swim"));
    // The first tick enters Swim at 0 and the other two add 0.25 s. The condition stays true
    // throughout, so a restart on each tick would leave 0.
    EXPECT_EQ(info.normalizedTime, 0.25f);
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesTheAnimator)
{
    Animator& animator = Make(OneLayer({{.name = "A", .loop = true}, {.name = "B"}}));
    Tick(2);
    animator.CrossFade("B", 0.5f);
    Time::SetTimeScale(0.0f);
    Tick(10);
    // Both sides of the fade hold still: A keeps the 0.25 from its two ticks and B stays at its
    // start.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(animator.IsInTransition(0));
}

TEST_F(AnimatorFixture, DisabledAnimatorOrInactiveObjectDoesNotAdvance)
{
    Animator& animator = Make(OneLayer({{.name = "A", .loop = true}}));
    animator.SetEnabled(false);
    Tick(2);
    model.SetActive(false);
    animator.SetEnabled(true);
    Tick(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    model.SetActive(true);
    Tick();
    // Exactly one tick: the time spent disabled or inactive is not caught up.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
}
} // namespace
