/*
 * Joins bars to the world or to each other and checks that joints keep their pivots together, stop
 * at their limits, break, and let go when a body is lost. Bar() and HeldAtOrigin() build the usual
 * scene: a level bar, centred half its length from the origin, that gravity swings down about its
 * left end. Joint settings are made before the first step, and the outcome is read from the bar's
 * pose through Pivot() and Tilt(). Tests that need a final angle raise the angular drag and call
 * Settle(); the others look at the motion itself.
 */
#include "engine/math/Mathf.h"
#include "engine/physics/BallSocketJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine_physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>

namespace {
bool Near(const Vector3& a, const Vector3& b)
{
    return (a - b).magnitude() < 1e-3f;
}

class JointTest : public PhysicsTest
{
protected:
    // A box body of 0.2 x 0.2 x 1 (its length along x) and one kilogram.
    static Rigidbody& Bar(const std::string& name, const Vector3& position)
    {
        BoxCollider& box = Box(name, position, {1, 0.2f, 0.2f});
        Rigidbody& body = box.gameObject().AddComponent<Rigidbody>();
        // Without drag a swing is not damped; tests that need the bar to come to rest set their
        // own value.
        body.angularDrag = 0.0f;
        return body;
    }
    // A bar whose left end is held at the world's origin, lying along +x.
    template <typename J>
    J& HeldAtOrigin(Rigidbody& bar)
    {
        J& joint = bar.gameObject().AddComponent<J>();
        // The anchor is in the bar's own space. It falls on the origin only if the bar was created
        // at (0.5, 0, 0), and with no connectedBody set the joint holds to the world.
        joint.anchor = {-0.5f, 0, 0};
        return joint;
    }
    // Degrees between the bar's length and the world's +x.
    static float Tilt(const Rigidbody& bar)
    {
        // The angle has no sign: 30 degrees up and 30 degrees down read the same.
        return Vector3::Angle(bar.transform().right(), Vector3::right());
    }
    // Where the joint's pivot lies by its own body.
    static Vector3 Pivot(const Joint& joint) { return joint.transform().TransformPoint(joint.anchor); }
    // These 12 s give a bar with raised drag time to come to rest at its limit.
    void Settle() { StepPhysics(600); }
};

TEST_F(JointTest, BodyHeldToTheWorldSwingsAboutItsPivotAndStaysThere)
{
    Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
    BallSocketJoint& joint = HeldAtOrigin<BallSocketJoint>(bar);
    // Opens the cone fully, so that only the pivot constrains the swing.
    joint.swing1Limit = joint.swing2Limit = 180.0f;
    float lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        StepPhysics();
        // Checked in each step, since a pivot that tears apart and snaps back would look right at
        // the end.
        ASSERT_LT(Pivot(joint).magnitude(), 0.02f) << "step " << i;
        // The undamped bar keeps swinging, so its last position says little. At the bottom its
        // centre is 0.5 below the pivot.
        lowest = std::min(lowest, bar.position().y);
    }
    EXPECT_LT(lowest, -0.45f) << "the free end swung down";
}

TEST_F(JointTest, TwoJoinedBodiesFallTogetherAtTheirSharedPivot)
{
    Rigidbody& upper = Bar("Upper", {0.5f, 5, 0});
    Rigidbody& lower = Bar("Lower", {1.5f, 5, 0});
    lower.mass = 3.0f;
    BallSocketJoint& joint = lower.gameObject().AddComponent<BallSocketJoint>();
    joint.anchor = {-0.5f, 0, 0};
    // The joint sits on the lower bar, and the bars' ends meet at x = 1, where its anchor already
    // lies.
    joint.connectedBody = upper;
    upper.SetVelocity({0, 0, 2});
    StepPhysics(40);
    const Vector3 upperEnd = upper.transform().TransformPoint({0.5f, 0, 0});
    EXPECT_LT((Pivot(joint) - upperEnd).magnitude(), 0.01f);
    EXPECT_LT(lower.position().y, 3.0f);
    // Only the upper bar was given speed along z, so the lower one can gain it only through the
    // joint.
    EXPECT_GT(lower.position().z, 0.1f) << "the push on one reached the other";
}

TEST_F(JointTest, ConeLimitStopsTheSwingAtItsAngle)
{
    // Gravity pulls the level bar down about the world's z; the joint's third axis is z.
    const float limits[] = {20.0f, 45.0f, 180.0f};
    for (const float limit : limits) {
        SCOPED_TRACE(limit);
        Restart();
        Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
        BallSocketJoint& joint = HeldAtOrigin<BallSocketJoint>(bar);
        joint.swingAxis = Vector3::up();
        // Kept unlike the limits under test: if the two swings were mixed up, the bar would stop
        // at 5 degrees.
        joint.swing1Limit = 5.0f;
        joint.swing2Limit = limit;
        bar.angularDrag = 5.0f;
        Settle();
        // Gravity takes the bar no further than straight down, so the limit of 180 gives 90, while
        // 20 and 45 are reached as they are.
        EXPECT_NEAR(Tilt(bar), std::min(limit, 90.0f), 3.0f);
        EXPECT_LT(Pivot(joint).magnitude(), 0.01f);
    }
}

TEST_F(JointTest, SwingAboutTheSwingAxisHasItsOwnLimit)
{
    Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
    BallSocketJoint& joint = HeldAtOrigin<BallSocketJoint>(bar);
    // Gravity now turns the bar about the swing axis.
    joint.swingAxis = Vector3::forward();
    // The limits swap roles against the cone test: 30 must now stop the fall, and 5 must not.
    joint.swing1Limit = 30.0f;
    joint.swing2Limit = 5.0f;
    bar.angularDrag = 5.0f;
    Settle();
    EXPECT_NEAR(Tilt(bar), 30.0f, 3.0f);
}

TEST_F(JointTest, TwistLimitStopsTurningAboutTheAxis)
{
    // Without gravity the bar does not swing, which leaves the torque about its length as the only
    // load.
    Physics::SetGravity(Vector3::zero());
    Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
    BallSocketJoint& joint = HeldAtOrigin<BallSocketJoint>(bar);
    joint.twistLimit = 25.0f;
    for (int i = 0; i < 100; ++i) {
        // The bar's inertia about its length is about 0.0067, so this torque would spin it round
        // many times in 2 s if the limit did not hold.
        bar.AddTorque({0.2f, 0, 0}, ForceMode::Force);
        StepPhysics();
    }
    // The bar's length stays along x, so the angle between the two up directions is the twist
    // alone.
    const float twist = Vector3::Angle(bar.transform().up(), Vector3::up());
    EXPECT_NEAR(twist, 25.0f, 3.0f);
}

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxisWithinItsLimits)
{
    // The level bar falls by turning negatively about +z; a hinge about -z sees the same fall as positive.
    struct Case
    {
        Vector3 axis;
        bool useLimits;
        float minAngle;
        float maxAngle;
        float expectedTilt;
    };
    // The fall is negative about +z, so -30..60 stops it at 30 and 0..60 keeps the bar level.
    // About -z it is positive, and -60..40 stops it at 40. A minimum above the maximum, 10..-10,
    // acts as no limit, and the bar hangs at 90.
    const Case cases[] = {
        {Vector3::forward(), false, 0, 0, 90.0f}, {Vector3::forward(), true, -30, 60, 30.0f},
        {Vector3::forward(), true, 0, 60, 0.0f},  {Vector3::back(), true, -60, 40, 40.0f},
        {Vector3::back(), true, 10, -10, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis.ToString() << " " << c.minAngle << ".." << c.maxAngle);
        Restart();
        Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
        HingeJoint& hinge = HeldAtOrigin<HingeJoint>(bar);
        hinge.axis = c.axis;
        hinge.useLimits = c.useLimits;
        hinge.minAngle = c.minAngle;
        hinge.maxAngle = c.maxAngle;
        bar.angularDrag = 5.0f;
        // A push across the axis, which the hinge must not give way to.
        bar.AddTorque({0, 3, 0}, ForceMode::Impulse);
        Settle();
        EXPECT_NEAR(Tilt(bar), c.expectedTilt, 3.0f);
        // Tilt() alone would not show a bar turned sideways; a z part in its direction does.
        EXPECT_NEAR(bar.transform().right().z, 0.0f, 0.02f);
        EXPECT_LT(Pivot(hinge).magnitude(), 0.01f);
    }
}

TEST_F(JointTest, JointBreaksForGoodOnceItsForceOrTorqueGoesPastTheLimit)
{
    // A level bar of 10 kg held at one end: about 98 N at the pivot and 49 N m about it, with twice
    // that in the step in which the hinge first takes the weight.
    struct Case
    {
        float breakForce;
        float breakTorque;
        bool breaks;
    };
    // At rest the load is 98 N and 49 N m, at first about 196 N and 98 N m. So 300 N and 150 N m
    // outlast even the first step, while 60 N and 30 N m are below the resting load.
    const Case cases[] = {
        {Mathf::Infinity, Mathf::Infinity, false},
        {300.0f, Mathf::Infinity, false},
        {60.0f, Mathf::Infinity, true},
        {Mathf::Infinity, 150.0f, false},
        {Mathf::Infinity, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breakForce << " N, " << c.breakTorque << " N m");
        Restart();
        Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
        bar.mass = 10.0f;
        HingeJoint& hinge = HeldAtOrigin<HingeJoint>(bar);
        hinge.axis = Vector3::forward();
        hinge.useLimits = true;
        // Equal limits lock the hinge, so it has to carry the bar's weight as torque. A freely
        // turning hinge would have no torque about its axis to break it.
        hinge.minAngle = hinge.maxAngle = 0.0f;
        hinge.breakForce = c.breakForce;
        hinge.breakTorque = c.breakTorque;
        StepPhysics(50);
        EXPECT_EQ(hinge.broken(), c.breaks);
        // A bar let go falls about 4.9 in this 1 s, while a held one stays near 0.
        EXPECT_EQ(bar.position().y < -1.0f, c.breaks) << "a broken joint lets the bar fall";
    }
}

TEST_F(JointTest, JoinedBodiesPassThroughEachOtherUnlessCollisionIsOn)
{
    for (const bool enableCollision : {false, true}) {
        SCOPED_TRACE(enableCollision);
        Restart();
        Physics::SetGravity(Vector3::zero());
        Rigidbody& a = Bar("A", {0, 0, 0});
        // The bars overlap by 0.1 in y, with their centres about 0.32 apart. Pushed clear in y
        // they are about 0.36 apart, which is why the check below uses 0.35.
        Rigidbody& b = Bar("B", {0.3f, 0.1f, 0});
        auto& log = b.gameObject().AddComponent<ContactLog>();
        BallSocketJoint& joint = b.gameObject().AddComponent<BallSocketJoint>();
        joint.connectedBody = a;
        joint.enableCollision = enableCollision;
        joint.swing1Limit = joint.swing2Limit = joint.twistLimit = 180.0f;
        StepPhysics(10);
        EXPECT_EQ(log.Count("CollisionEnter A") > 0, enableCollision);
        EXPECT_EQ((b.position() - a.position()).magnitude() > 0.35f, enableCollision) << "pushed apart";
    }
}

TEST_F(JointTest, KinematicAnchorLeadsAndTwoKinematicBodiesHoldNothingUntilOneTurnsDynamic)
{
    Rigidbody& anchor = Bar("Anchor", {0, 2, 0});
    anchor.isKinematic = true;
    Rigidbody& hanging = Bar("Hanging", {1, 2, 0});
    hanging.isKinematic = true;
    BallSocketJoint& joint = hanging.gameObject().AddComponent<BallSocketJoint>();
    joint.anchor = {-0.5f, 0, 0};
    joint.connectedBody = anchor;
    joint.swing1Limit = joint.swing2Limit = 180.0f;
    StepPhysics(20);
    EXPECT_TRUE(Near(hanging.position(), {1, 2, 0})) << "two kinematic bodies stay where they are put";

    // The joint was made while both bodies were kinematic; it has to take hold now without being
    // created anew.
    hanging.isKinematic = false;
    hanging.angularDrag = 5.0f;
    for (int i = 1; i <= 200; ++i) {
        // The target moves 0.01 a step, so the anchor glides to x = 2 at 0.5 per second instead of
        // jumping.
        anchor.MovePosition({i * 0.01f, 2, 0});
        StepPhysics();
    }
    const Vector3 anchorEnd = anchor.transform().TransformPoint({0.5f, 0, 0});
    EXPECT_LT((Pivot(joint) - anchorEnd).magnitude(), 0.02f);
    EXPECT_NEAR(hanging.position().y, 1.5f, 0.05f) << "it hangs from the moving anchor";
}

TEST_F(JointTest, JointWhoseBodyIsDestroyedSaysSoOnceAndHoldsNothing)
{
    Rigidbody& upper = Bar("Upper", {0.5f, 5, 0});
    upper.isKinematic = true;
    Rigidbody& lower = Bar("Lower", {1.5f, 5, 0});
    BallSocketJoint& joint = lower.gameObject().AddComponent<BallSocketJoint>();
    joint.anchor = {-0.5f, 0, 0};
    joint.connectedBody = upper;
    StepPhysics(5);
    GameObject::Destroy(upper.gameObject());
    StepPhysics(30);
    // Thirty steps pass without the body, so a count of one shows that the message is not repeated
    // in each step.
    EXPECT_EQ(
        log.Count("BallSocketJoint on Lower lost its connected body, which was destroyed; it holds nothing"),
        1);
    // Thirty steps of free fall from rest cover only about 1.8. Getting below 3.0 also needs the
    // downward speed gained while the bar still swung from its joint.
    EXPECT_LT(lower.position().y, 3.0f) << "falls free";

    Rigidbody& other = Bar("Other", {0, 0, 0});
    HingeJoint& hinge = other.gameObject().AddComponent<HingeJoint>();
    StepPhysics();
    // Destroys only the Rigidbody component; the object and its hinge live on, unlike the whole
    // object destroyed above.
    GameObject::Destroy(other);
    StepPhysics(3);
    EXPECT_EQ(log.Count("HingeJoint on Other has no rigid body on its object; it holds nothing"), 1);
    // Losing the body is not the same as breaking under load.
    EXPECT_FALSE(hinge.broken());
}

TEST_F(JointTest, BodySwitchedOffAndOnIsJoinedAgain)
{
    Rigidbody& bar = Bar("Bar", {0.5f, 0, 0});
    BallSocketJoint& joint = HeldAtOrigin<BallSocketJoint>(bar);
    joint.swing1Limit = joint.swing2Limit = 180.0f;
    StepPhysics(5);
    bar.gameObject().SetActive(false);
    StepPhysics(5);
    bar.gameObject().SetActive(true);
    StepPhysics(50);
    EXPECT_LT(Pivot(joint).magnitude(), 0.01f);
    // Switching a body off is not destroying it, so no lost-body message may appear.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JointTest, BodyBelowAnotherMovingBodyKeepsItsOwnSimulatedPose)
{
    // The child's body is enabled first; the parent's fall must not drag it along.
    GameObject& parent = Object("Parent", {0, 5, 0});
    GameObject& child = Object("Child", {2, 5, 0}, &parent.transform());
    child.AddComponent<SphereCollider>().radius = 0.2f;
    Rigidbody& floating = child.AddComponent<Rigidbody>();
    // With no gravity and its collider 2 away from the parent's, the child can move only if the
    // parent's transform carries it.
    floating.useGravity = false;
    parent.AddComponent<SphereCollider>().radius = 0.2f;
    parent.AddComponent<Rigidbody>();
    StepPhysics(30);
    EXPECT_LT(parent.transform().position().y, 4.0f);
    EXPECT_TRUE(Near(child.transform().position(), {2, 5, 0}));
}

} // namespace
