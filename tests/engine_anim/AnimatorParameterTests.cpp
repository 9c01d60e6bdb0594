/*
 * Checks the animator's parameters: their hashed ids, defaults, type checks, and how conditions on
 * them drive transitions. Wrong use does not throw; it logs a warning and leaves the values alone,
 * so these tests look at the log as well as at the values. Transitions are decided during a frame,
 * which is why a test sets parameters first, calls Tick, and then asks for the current state.
 * Transitions here have duration 0, so the new state is current right after that frame.
 */
#include "tests/engine_anim/AnimatorFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {
using Type = AnimatorControllerParameterType;

// Evaluated while compiling, so it also requires both overloads to be usable in constant
// expressions. A literal and a std::string must give the same id.
static_assert(Animator::StringToHash("Speed") == Animator::StringToHash(std::string("Speed")));

// The ids are fixed by the published algorithm, so code may store them as constants. The hash is
// unsigned but the id is an int: "a" gives 0xe40c292c, which becomes -468965076, so negative ids
// are normal.
TEST(AnimatorHashTest, StringToHashIsFnv1a32)
{
    const struct
    {
        const char* text;
        std::uint32_t hash;
    } cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    for (const auto& c : cases)
        EXPECT_EQ(Animator::StringToHash(c.text), static_cast<int>(c.hash)) << c.text;
}

class AnimatorParameterTest : public AnimatorFixture
{
protected:
    // Defaults are floats for each type: 2.0 is read as the integer 2 and 1.0 as true. "Jump"
    // gives no default and starts unset.
    Animator& animator = Make(OneLayer({{.name = "Idle"}}, {{"Speed", Type::Float, 1.5f},
                                                            {"State", Type::Int, 2.0f},
                                                            {"IsCarring", Type::Bool, 1.0f},
                                                            {"Jump", Type::Trigger}}));
};

TEST_F(AnimatorParameterTest, ParametersStartAtTheirDefaults)
{
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("State"), 2);
    EXPECT_TRUE(animator.GetBool("IsCarring"));
    EXPECT_FALSE(animator.GetBool("Jump"));
}

// Each value is set one way and read the other, so a difference between name and id would show.
TEST_F(AnimatorParameterTest, NameAndHashedIdAddressTheSameParameter)
{
    animator.SetFloat(Animator::StringToHash("Speed"), 0.25f);
    animator.SetInteger("State", 3);
    animator.SetBool(Animator::StringToHash("IsCarring"), false);
    animator.SetTrigger("Jump");
    EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("State")), 3);
    EXPECT_FALSE(animator.GetBool("IsCarring"));
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Jump")));
    animator.ResetTrigger(Animator::StringToHash("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    // A lookup that failed would have logged a warning, so an empty log shows that each call found
    // its parameter with the right type.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AnimatorParameterTest, UnknownParameterWarnsAndChangesNothing)
{
    // The name differs from the existing "Speed" by one letter. Reading it gives 0 and the value
    // of "Speed" stays 1.5, so there is no match by similarity.
    animator.SetFloat("Sped", 4.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Parameter 'Sped' does not exist."));
    EXPECT_EQ(animator.GetFloat("Sped"), 0.0f);
    // An id cannot be turned back into a name, so the warning shows the number itself.
    animator.SetTrigger(12345);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Parameter '12345' does not exist."));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorParameterTest, ParameterOfAnotherTypeWarnsAndChangesNothing)
{
    // The warning names the type that the call wanted, not the one the parameter has. Setting a
    // Bool through SetTrigger is refused as well, although GetBool can read a trigger.
    animator.SetFloat("IsCarring", 0.0f);
    animator.SetTrigger("IsCarring");
    animator.SetInteger("Speed", 7);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Parameter 'IsCarring' is not of type Float."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Parameter 'IsCarring' is not of type Trigger."));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Parameter 'Speed' is not of type Int."));
    EXPECT_TRUE(animator.GetBool("IsCarring"));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorParameterTest, RebindRestoresDefaultsAndTheDefaultState)
{
    animator.SetFloat("Speed", 9.0f);
    animator.SetTrigger("Jump");
    Tick(3);
    // No frame runs between Rebind and the checks, so the reset takes effect at once: parameters
    // return to their defaults and the state's time goes from three frames back to 0.
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// The rows at the limit matter most: Greater and Less are strict, so 0.5 against 0.5 does not pass
// either. If and IfNot look only at the value, and their threshold is left at 0.
TEST_F(AnimatorFixture, TransitionTakenExactlyWhenItsConditionHolds)
{
    // A transition from "A" to "B" on one condition over the parameter "P".
    const struct
    {
        // The columns are the condition, the type and default value of "P", the threshold, and
        // whether "B" should be reached.
        AnimatorConditionMode mode;
        Type type;
        float value;
        float threshold;
        bool taken;
    } cases[] = {
        {AnimatorConditionMode::If, Type::Bool, 1, 0, true},
        {AnimatorConditionMode::If, Type::Bool, 0, 0, false},
        {AnimatorConditionMode::IfNot, Type::Bool, 0, 0, true},
        {AnimatorConditionMode::IfNot, Type::Bool, 1, 0, false},
        {AnimatorConditionMode::Greater, Type::Float, 0.5f, 0.5f, false},
        {AnimatorConditionMode::Greater, Type::Float, 0.6f, 0.5f, true},
        {AnimatorConditionMode::Less, Type::Float, 0.5f, 0.5f, false},
        {AnimatorConditionMode::Less, Type::Int, -1, 0, true},
        {AnimatorConditionMode::Equals, Type::Int, 2, 2, true},
        {AnimatorConditionMode::Equals, Type::Int, 3, 2, false},
        {AnimatorConditionMode::NotEqual, Type::Int, 3, 2, true},
        {AnimatorConditionMode::NotEqual, Type::Int, 2, 2, false},
    };
    // Keeps the order of the cases, so that the same index finds the animator and its expected
    // result.
    std::vector<Animator*> animators;
    // Each case gets an object and an animator of its own, and one Tick then runs all of them. The
    // value under test is the parameter's default, so nothing has to be set.
    for (const auto& c : cases) {
        AnimatorController::State a{.name = "A"};
        a.transitions.push_back(
            {.destination = "B", .conditions = {{c.mode, "P", c.threshold}}, .duration = 0.0f});
        animators.push_back(
            &GameObject::Create().AddComponent<Animator>(std::make_shared<const AnimatorController>(
                OneLayer({a, {.name = "B"}}, {{"P", c.type, c.value}}))));
    }
    Tick();
    for (size_t i = 0; i < animators.size(); ++i)
        EXPECT_EQ(animators[i]->GetCurrentAnimatorStateInfo(0).IsName("B"), cases[i].taken) << "case " << i;
}

TEST_F(AnimatorFixture, TriggerStaysSetUntilATransitionThatTestsItIsTaken)
{
    AnimatorController::State idle{.name = "Idle", .loop = true};
    // Both conditions must hold. The trigger alone cannot start the transition, which is what lets
    // the test see it wait.
    idle.transitions.push_back(
        {.destination = "Jump",
         .conditions = {{AnimatorConditionMode::If, "Jump"}, {AnimatorConditionMode::If, "Grounded"}},
         .duration = 0.0f});
    Animator& animator =
        Make(OneLayer({idle, {.name = "Jump"}}, {{"Jump", Type::Trigger}, {"Grounded", Type::Bool}}));
    animator.SetTrigger("Jump");
    // Frames in which the transition is tested but not taken must not use up the trigger.
    Tick(3);
    EXPECT_TRUE(animator.GetBool("Jump"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator.SetBool("Grounded", true);
    // The transition is now taken and clears the trigger. "Grounded" was tested by the same
    // transition but is a Bool, so it keeps its value.
    Tick();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_TRUE(animator.GetBool("Grounded"));
}
} // namespace

namespace {
TEST_F(AnimatorFixture, AnAnimatorWithoutAControllerReadsZeroWithoutAWordPerCall)
{
    // Without a controller there are no parameters at all. Setting does nothing and reading gives
    // 0 or false, but the warning for an unknown name stays out, as it would otherwise come with
    // each call in each frame.
    Animator& animator = model.AddComponent<Animator>();
    animator.SetFloat("Speed", 2.0f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    Tick();
    EXPECT_FALSE(log.Contains(LogType::Warning, "does not exist"));
}
} // namespace
