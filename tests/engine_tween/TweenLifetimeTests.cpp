/*
 * Checks when tweens stop because something they depend on goes away: a linked object, a target,
 * or the engine itself. The tests let a tween run for a frame or so, destroy or disable the
 * object, then step well past the planned end and look for late calls or writes. Transform tweens
 * are bound to their object from creation, while delayed calls and value tweens are tied to one
 * through SetLink or SetTarget.
 */
#include "TweenFixture.h"

#include "engine/core/Behaviour.h"

namespace {
// Stand-alone component that gives value tweens a field to fade and a target that is not a
// Transform.
class Label : public Behaviour
{
public:
    float alpha = 1.0f;
};

class LifetimeTest : public TweenFixture
{};

TEST_F(LifetimeTest, DestroyingTheLinkedObjectKillsTheTweenWithoutCallbacks)
{
    GameObject& rod = GameObject::Create("rod");
    Tween call = Tweens::DelayedCall(
                     0.5f, [&] { marks.push_back("thrown"); }, true)
                     .SetLink(rod)
                     .OnKill([&] { marks.push_back("kill"); });
    Quarters(1);
    Object::Destroy(rod);
    Quarters(4);
    // Destruction skips OnKill as well as the call itself, unlike an explicit Kill(), which does
    // run OnKill.
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(LifetimeTest, DisablingTheLinkedObjectDoesNotStopTheTween)
{
    GameObject& toast = GameObject::Create("toast");
    Tweens::DelayedCall(
        0.5f, [&] { toast.SetActive(false); }, true)
        .SetLink(toast);
    toast.SetActive(false);
    // Switching the object on again matters: the final inactive state can then come only from the
    // delayed call.
    toast.SetActive(true);
    Quarters(2);
    EXPECT_FALSE(toast.activeSelf());
}

TEST_F(LifetimeTest, DestroyedTargetStopsItsTweenAndIsNeverTouched)
{
    GameObject& fish = GameObject::Create("fish");
    Tween jump = Tweens::Jump(fish.transform(), {1.0f, 0.0f, 1.0f}, 2.0f, 1, 1.0f);
    Tween spin = Tweens::Rotate(fish.transform(), Vector3(0.0f, 90.0f, 0.0f), 1.0f);
    Quarters(1);
    Object::Destroy(fish);
    Quarters(4);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(LifetimeTest, ValueTweenOnADestroyedComponentStops)
{
    Label& label = GameObject::Create("label").AddComponent<Label>();
    Ref<Label> ref(label);
    int writes = 0;
    // A value tween receives just a getter and a setter, so SetTarget is what ties its life to the
    // label. The counter stays at 1 if no write follows the destruction.
    Tween fade = Tweens::To([ref] { return ref->alpha; },
                            [ref, &writes](float value) {
                                ref->alpha = value;
                                ++writes;
                            },
                            0.0f, 1.0f)
                     .SetTarget(label);
    Quarters(1);
    EXPECT_EQ(writes, 1);
    Object::Destroy(label.gameObject());
    Quarters(4);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(LifetimeTest, KillByTargetFindsTheTweensOfAnObjectAndItsComponents)
{
    Label& label = GameObject::Create("label").AddComponent<Label>();
    Tween move = Tweens::Move(label.transform(), Vector3::one(), 1.0f);
    Tween fade = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(label);
    Tween other = Tweens::Move(mover, Vector3::one(), 1.0f);
    // The two tweens target different components, the Transform and the Label, but both belong to
    // this object; the mover's tween must survive.
    EXPECT_EQ(Tweens::Kill(label.gameObject()), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(LifetimeTest, HandlesOutliveTheirEngineSafely)
{
    Tween tween = Tweens::MoveX(mover, 10.0f, 1.0f);
    Quarters(1);
    // The handle is still live when the engine goes, so Kill() and IsActive() must cope with
    // having no engine behind them.
    engine.reset();
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}
} // namespace
