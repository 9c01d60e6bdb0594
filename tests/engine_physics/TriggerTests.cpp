/*
 * Checks when overlaps with a trigger collider are reported, to which objects, and what suppresses
 * them. SetUp builds a trigger without a Rigidbody and a kinematic walker, each with a ContactLog
 * that records messages as "kind other-object". Tests move, switch, resize or filter the
 * colliders, run a step and compare the logs. Changes are noticed in a step, so the logs say
 * nothing new until StepPhysics has run.
 */
#include "tests/engine_physics/PhysicsFixture.h"

#include <functional>

namespace {
class PhysicsTriggerTest : public PhysicsTest
{
protected:
    // A 2 x 2 x 2 trigger at the origin and a kinematic unit box left of it, outside.
    void SetUp() override
    {
        // The trigger reaches from -1 to 1 and the walker half a unit to each side of its centre,
        // so they overlap while the walker's |x| is below 1.5. The odd start of -3.05 keeps steps
        // of 0.2 off that exact border.
        BoxCollider& trigger = Box("Trigger", {}, {2, 2, 2});
        trigger.isTrigger = true;
        triggerLog = &trigger.gameObject().AddComponent<ContactLog>();
        walker = &Box("Walker", {-3.05f, 0, 0});
        walker->gameObject().AddComponent<Rigidbody>().isKinematic = true;
        walkerLog = &walker->gameObject().AddComponent<ContactLog>();
    }

    // Moves the walker's transform to x and runs the physics step that sees it there.
    void WalkTo(float x)
    {
        walker->transform().SetPosition({x, 0, 0});
        StepPhysics();
    }

    // These point at components that belong to the scene's objects. After Restart they have to be
    // filled again by SetUp before use.
    BoxCollider* walker = nullptr;
    ContactLog* triggerLog = nullptr;
    ContactLog* walkerLog = nullptr;
};

TEST_F(PhysicsTriggerTest, KinematicBodyWalkingThroughEntersOnceStaysAndExitsOnce)
{
    // The 32 places run from -3.05 to 3.15, so the walk starts and ends clear of the trigger.
    for (int i = 0; i <= 31; ++i)
        WalkTo(-3.05f + 0.2f * static_cast<float>(i));

    EXPECT_EQ(triggerLog->Changes(), (std::vector<std::string>{"TriggerEnter Walker", "TriggerExit Walker"}));
    EXPECT_EQ(walkerLog->Changes(),
              (std::vector<std::string>{"TriggerEnter Trigger", "TriggerExit Trigger"}));
    // Overlapping while |x| < 1.5: at -1.45 (the enter) and at 14 more places up to 1.35.
    EXPECT_EQ(triggerLog->Count("TriggerStay Walker"), 14);
    EXPECT_EQ(triggerLog->Count("TriggerStay Walker"), walkerLog->Count("TriggerStay Trigger"));
    // A trigger overlap is reported through trigger messages alone, never also as a collision.
    EXPECT_EQ(triggerLog->Count("CollisionEnter Walker"), 0);
}

TEST_F(PhysicsTriggerTest, EnterHappensInTheStepThatFirstSeesTheOverlap)
{
    // At -1.6 the walker's right face is at -1.1, still 0.1 short of the trigger; at -1.4 it is at
    // -0.9, inside by 0.1.
    WalkTo(-1.6f);
    EXPECT_TRUE(walkerLog->events.empty());
    WalkTo(-1.4f);
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"TriggerEnter Trigger"});
    WalkTo(-1.3f);
    EXPECT_EQ(walkerLog->events.back(), "TriggerStay Trigger");
}

TEST_F(PhysicsTriggerTest, SwitchingAColliderOffSendsNoExitAndBackOnEntersAgain)
{
    struct Case
    {
        const char* name;
        std::function<void(BoxCollider&, bool)> set;
    };
    // SetActive switches the whole object, its log included, while SetEnabled switches the
    // collider alone and leaves the log listening.
    const Case cases[] = {
        {"object active", [](BoxCollider& c, bool on) { c.gameObject().SetActive(on); }},
        {"collider enabled", [](BoxCollider& c, bool on) { c.SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        for (const bool switchTrigger : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (switchTrigger ? " of the trigger" : " of the walker"));
            // The framework calls SetUp once per test, but this one needs a new scene for each of
            // its four combinations, so it clears the scene and builds it again by hand.
            Restart();
            SetUp();
            WalkTo(0.0f);
            BoxCollider& switched =
                switchTrigger ? *triggerLog->gameObject().GetComponent<BoxCollider>() : *walker;
            c.set(switched, false);
            // Several steps with the collider off give a wrongly sent exit the chance to appear in
            // the log. Changes() leaves out the stays, so only enters and exits are compared.
            StepPhysics(3);
            c.set(switched, true);
            StepPhysics();

            // A log on a switched-off object hears nothing meanwhile; the one that stayed on must not
            // hear an exit either.
            EXPECT_EQ(triggerLog->Changes(),
                      (std::vector<std::string>{"TriggerEnter Walker", "TriggerEnter Walker"}));
            EXPECT_EQ(walkerLog->Changes(),
                      (std::vector<std::string>{"TriggerEnter Trigger", "TriggerEnter Trigger"}));
        }
    }
}

TEST_F(PhysicsTriggerTest, DestroyingAColliderSendsNoExit)
{
    WalkTo(0.0f);
    Object::Destroy(walker->gameObject());
    StepPhysics(3);
    // Only the trigger's log is read here, since the walker's log belongs to the destroyed object.
    EXPECT_EQ(triggerLog->Changes(), std::vector<std::string>{"TriggerEnter Walker"});
}

TEST_F(PhysicsTriggerTest, MessagesReachTheRigidBodyObjectOfAChildCollider)
{
    GameObject& body = Object("Body", {0, 5, 0});
    body.AddComponent<Rigidbody>().isKinematic = true;
    auto& bodyLog = body.AddComponent<ContactLog>();
    // The part has a collider but no Rigidbody of its own; the one on its parent counts for it.
    // Moving the parent carries the sphere into the trigger.
    GameObject& part = Object("Part", {0, 5, 0}, &body.transform());
    part.AddComponent<SphereCollider>();
    auto& partLog = part.AddComponent<ContactLog>();
    StepPhysics();

    body.transform().SetPosition({0, 0.5f, 0});
    StepPhysics();
    EXPECT_EQ(partLog.events, std::vector<std::string>{"TriggerEnter Trigger"});
    EXPECT_EQ(bodyLog.events, std::vector<std::string>{"TriggerEnter Trigger"});
    // Both the part and the body hear the message, but the other side is told the name of the
    // collider's object, once.
    EXPECT_EQ(triggerLog->Count("TriggerEnter Part"), 1);
}

TEST_F(PhysicsTriggerTest, TriggerMessagesNeedARigidBodyOnOneSide)
{
    BoxCollider& still = Box("Still", {0, 0.5f, 0});
    auto& stillLog = still.gameObject().AddComponent<ContactLog>();
    // This box overlaps the trigger from the start, but neither has a Rigidbody. The walker's body
    // is far outside and does not help.
    StepPhysics(2);
    EXPECT_TRUE(stillLog.events.empty());
    EXPECT_EQ(triggerLog->Count("TriggerEnter Still"), 0);

    // Adding a body to a collider that already overlaps counts as the start of the overlap, so the
    // enter comes in the next step without any movement.
    still.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    StepPhysics();
    EXPECT_EQ(stillLog.events, std::vector<std::string>{"TriggerEnter Trigger"});
}

TEST_F(PhysicsTriggerTest, TwoTriggersReportEachOtherWhenOneHasABody)
{
    walker->isTrigger = true;
    WalkTo(0.0f);
    EXPECT_EQ(triggerLog->events, std::vector<std::string>{"TriggerEnter Walker"});
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"TriggerEnter Trigger"});
}

TEST_F(PhysicsTriggerTest, GrowingAColliderStartsAnOverlap)
{
    BoxCollider& trigger = *triggerLog->gameObject().GetComponent<BoxCollider>();
    WalkTo(-2.0f);
    EXPECT_TRUE(walkerLog->events.empty());
    // The walker at -2 covers -2.5 to -1.5. Widening the trigger moves its left face from -1 to
    // -2, so they overlap though neither transform changed.
    trigger.size = {4, 2, 2};
    StepPhysics();
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"TriggerEnter Trigger"});
}

TEST_F(PhysicsTriggerTest, IgnoredPairsAndLayersReportNoOverlap)
{
    BoxCollider& trigger = *triggerLog->gameObject().GetComponent<BoxCollider>();
    Physics::IgnoreCollision(*walker, trigger);
    WalkTo(0.0f);
    EXPECT_TRUE(walkerLog->events.empty());

    // The ignored pair is released and the layer rule put in its place before the next step, so
    // the log that stays empty now shows the layer rule at work.
    Physics::IgnoreCollision(*walker, trigger, false);
    walker->gameObject().SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    StepPhysics();
    EXPECT_TRUE(walkerLog->events.empty());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));

    // The layers are named in the other order than when they were set, which shows that the rule
    // has no direction. The walker has not moved since x = 0, so lifting the rule is enough for
    // the enter.
    Physics::IgnoreLayerCollision(9, 0, false);
    StepPhysics();
    EXPECT_EQ(walkerLog->events, std::vector<std::string>{"TriggerEnter Trigger"});
}
} // namespace
