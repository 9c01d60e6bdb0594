#include "app/game/FishingApp.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/player/RagdollHelper.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {
using Gaitwerk::Player::RagdollHelper;
using State = RagdollHelper::RagdollState;

// The player's body in the world: the ragdoll off Sunny Bay's lookout, the feet on its ramp, the
// footsteps on sand, planks and in the shallows.
class BodySessionTest : public WorldSessionTest
{
protected:
    // The lookout's foot on Sunny Bay, its ramp rising east.
    static constexpr float kLookoutX = -10.0f;
    static constexpr float kLookoutZ = 6.0f;

    State Ragdoll() const { return Core().ragdollHelper->state; }
    const Transform& Bone(HumanBodyBones bone) const
    {
        return *Core().playerAnimator->GetBoneTransform(bone);
    }
    // How far the ankle stands over the ground right below it.
    float OverGround(HumanBodyBones foot) const
    {
        const Vector3 ankle = Bone(foot).position();
        RaycastHit hit;
        Physics::Raycast(ankle + Vector3::up(), Vector3::down(), hit, 3.0f,
                         LayerMask::GetMask({"Default", "Ground"}));
        return ankle.y - hit.point.y;
    }
    // For every ragdoll body that is joined to another, how far its bone lies from that one's.
    std::map<std::string, float> JoinedDistances() const
    {
        std::map<std::string, float> apart;
        for (const Ref<Rigidbody>& body : Core().boneRb)
            if (const Joint* joint = body->GetComponent<Joint>())
                apart[body->name()] = Vector3::Distance(body->position(), joint->connectedBody->position());
        return apart;
    }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const auto& played : dynamic_cast<NullAudioDevice&>(AudioSystem::Get().device()).played)
            names.push_back(played.clip);
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name)
    {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(BodySessionTest, WalkingOffTheLookoutFallsIntoARagdollThatLiesJoinedGetsUpAndWalksOn)
{
    PlaceAt(kLookoutX - 1.0f, kLookoutZ);
    const std::map<std::string, float> limbs = JoinedDistances();
    ASSERT_EQ(limbs.size(), 10u);

    InputSystem::Get().QueueKey(KeyCode::W, true);
    float fellFrom = 0.0f;
    for (int frame = 0; frame < 20 * 60 && Ragdoll() == State::animated; ++frame) {
        Step();
        fellFrom = Body().y;
    }
    InputSystem::Get().QueueKey(KeyCode::W, false);
    ASSERT_EQ(Ragdoll(), State::ragdolled) << "the walk off the deck ended at " << Body().ToString();
    EXPECT_GT(fellFrom, 2.0f) << "the body went limp in the air, before it hit the ground at 1";

    Step(6 * 60);
    EXPECT_LT(Core().boneRb.front()->velocity().magnitude(), 0.1f) << "at rest";
    for (const auto& [bone, apart] : JoinedDistances())
        EXPECT_LT(apart, limbs.at(bone) + 0.03f) << bone << " came apart";
    EXPECT_NEAR(Core().boneRb.front()->position().y, 1.15f, 0.15f) << "lying on the island's top";
    EXPECT_LT(Vector3::Distance(Body(), Core().boneRb.front()->position()), 1e-3f)
        << "the model keeps to the hips";

    InputSystem::Get().QueueKey(KeyCode::Space, true);
    Step();
    InputSystem::Get().QueueKey(KeyCode::Space, false);
    EXPECT_EQ(Ragdoll(), State::blendToAnim);
    Step();
    EXPECT_TRUE(StateIs("Get Up Front") || StateIs("Get Up Back"));
    Step(4 * 60);
    EXPECT_EQ(Ragdoll(), State::animated);
    EXPECT_TRUE(StateIs("Grounded"));
    EXPECT_TRUE(Core().grounded);

    const Vector3 before = Body();
    Walk(KeyCode::S, 2.0f);
    EXPECT_GT(Vector3::Distance(before, Body()), 2.5f) << "walks on";
    EXPECT_EQ(Ragdoll(), State::animated);
}

TEST_F(BodySessionTest, FeetStayOnTheRampsSurfaceAsOnTheFlat)
{
    PlaceAt(kLookoutX - 3.0f, kLookoutZ);
    const float left = OverGround(HumanBodyBones::LeftFoot);
    const float right = OverGround(HumanBodyBones::RightFoot);
    // Half way up, standing still.
    PlaceAt(kLookoutX + 6.0f, kLookoutZ);
    EXPECT_GT(Body().y, 3.0f) << "on the ramp";
    EXPECT_NEAR(OverGround(HumanBodyBones::LeftFoot), left, 0.03f);
    EXPECT_NEAR(OverGround(HumanBodyBones::RightFoot), right, 0.03f);
}

TEST_F(BodySessionTest, FootstepsSoundOfSandPlanksAndShallowWater)
{
    PlaceAt(kLookoutX - 5.0f, kLookoutZ);
    Walk(KeyCode::W, 2.0f);
    const std::vector<std::string> onSand = Played();
    EXPECT_GE(Count(onSand, "StepSand"), 3);
    EXPECT_EQ(Count(onSand, "StepWood"), 0);

    Walk(KeyCode::W, 4.0f);
    EXPECT_GE(Count(Played(), "StepWood"), 3) << "up the ramp's planks";

    // Wading along the shore where the sea is too shallow to swim.
    PlaceAt(-18.0f, 0.0f);
    ASSERT_FALSE(Core().isSwimming);
    Walk(KeyCode::D, 2.0f);
    EXPECT_FALSE(Core().isSwimming);
    EXPECT_GE(Count(Played(), "StepWater"), 2);
}

// The whole road by script, as the window plays it: swim to Sunny Bay, walk to the lookout, up its
// ramp and off its deck; the run ends with the player lying in the ragdoll, and it says so.
TEST(BodyReportTest, ScriptedWalkOffTheLookoutEndsLyingInTheRagdoll)
{
    TempFolder dir;
    const nlohmann::json report = PlayScript("fall-off-lookout.json", 1600, 1, dir.path());
    EXPECT_EQ(report["player"]["ragdollState"], "ragdolled");
    EXPECT_EQ(report["currentIsland"], "Sunny Bay");
    EXPECT_LT(report["player"]["position"]["y"].get<float>(), 1.5f) << "on the island's top, not the deck";
}

} // namespace
