/*
 * Drives HumanoidFootsteps by placing two foot transforms and running single frames, then reads
 * the recorded sounds, groundType and the log. A step takes two phases: feet farther apart than
 * 0.65 arm it, and feet closer than that play it and disarm it. Both phases need a frame of their
 * own, which is why FeetApart runs one after each move. The floor tests vary what lies under the
 * humanoid and which layers it can detect.
 */
#include "kit/player/HumanoidFootsteps.h"
#include "tests/kit/HumanoidFixture.h"

namespace {
using Gaitwerk::Core::FloorType;
using Gaitwerk::Player::HumanoidFootsteps;

// Footsteps on the humanoid, with two feet the test moves itself.
class FootstepsTest : public HumanoidFixture
{
protected:
    FootstepsTest()
    {
        steps = &core.gameObject().AddComponent<HumanoidFootsteps>();
        left = &GameObject::Create("Left foot").transform();
        right = &GameObject::Create("Right foot").transform();
        steps->leftFoot = left;
        steps->rightFoot = right;
        HumanoidFootsteps::AudioClips& clips = steps->audioClips;
        clips.defaultAudioClip = TestHumanoid::Clip("default");
        clips.woodAudioClip = TestHumanoid::Clip("wood");
        clips.metalAudioClip = TestHumanoid::Clip("metal");
        clips.waterAudioClip = TestHumanoid::Clip("water");
        // The feet and clips are assigned before any frame runs. Both feet are still at the same
        // spot, so settling arms no step.
        Settle();
    }

    // The feet this far apart for one frame.
    void FeetApart(float distance)
    {
        left->SetPosition({-distance / 2, 0, 0});
        right->SetPosition({distance / 2, 0, 0});
        Frames();
    }
    void Stride()
    {
        // 0.8 is above the factor and arms the step; 0.2 is below it and plays it, so one stride
        // gives one sound.
        FeetApart(0.8f);
        FeetApart(0.2f);
    }

    HumanoidFootsteps* steps = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
};

TEST_F(FootstepsTest, StepSoundsWhenTheFeetComeTogetherAfterBeingApart)
{
    FeetApart(0.2f);
    FeetApart(0.3f);
    EXPECT_EQ(Sound().played.size(), 0u) << "standing with the feet together";
    FeetApart(0.65f);
    FeetApart(0.2f);
    EXPECT_EQ(Sound().played.size(), 0u) << "exactly the factor neither arms nor steps";

    // 0.7 arms without a sound, 0.6 plays the step, and 0.1 finds the flag already cleared.
    FeetApart(0.7f);
    EXPECT_EQ(Sound().played.size(), 0u);
    FeetApart(0.6f);
    EXPECT_EQ(TimesPlayed("default"), 1);
    FeetApart(0.1f);
    EXPECT_EQ(TimesPlayed("default"), 1) << "one step per stride";
    EXPECT_FLOAT_EQ(steps->distance, 0.1f);
}

TEST_F(FootstepsTest, NoStepInTheAirOrTheWaterButTheArmedFlagWaits)
{
    FeetApart(0.8f);
    // Kinematic, so that gravity doesn't pull the lifted model back down.
    body.isKinematic = true;
    humanoid.model->transform().SetPosition({0, 5, 0});
    FeetApart(0.2f);
    EXPECT_EQ(Sound().played.size(), 0u) << "airborne";
    humanoid.model->transform().SetPosition(Vector3::zero());
    // The feet haven't moved since the airborne frame. The sound comes from the flag armed at 0.8,
    // which the refused step left set.
    Frames();
    EXPECT_EQ(TimesPlayed("default"), 1) << "back on the ground with the feet together";

    FeetApart(0.8f);
    core.isSwimming = true;
    FeetApart(0.2f);
    EXPECT_EQ(TimesPlayed("default"), 1) << "swimming";
}

TEST_F(FootstepsTest, FloorKindChoosesTheClipOnTheGroundAndWaterLayersOnly)
{
    struct Case
    {
        int layer;
        FloorType::Types type;
        const char* clip;
        const char* groundType;
    };
    const Case cases[] = {
        {TestLayers::kGround, FloorType::Types::Metal, "metal", "Metal"},
        {TestLayers::kGround, FloorType::Types::Wood, "wood", "Wood"},
        {TestLayers::kWater, FloorType::Types::Water, "water", "Water"},
        {0, FloorType::Types::Metal, "default", "Default"},
    };
    // A thin floor over the slab: planks, a puddle or a mat.
    BoxCollider& cover = Block("Floor", {0, 0.005f, 0}, {2, 0.01f, 2});
    cover.isTrigger = true;
    FloorType& floor = cover.gameObject().AddComponent<FloorType>();
    // The humanoid's own layer is left out, so that its colliders don't take the hit meant for the
    // floor.
    core.detectableLayers = ~0 & ~(1 << TestLayers::kIgnoreRaycast) & ~(1 << TestLayers::kHumanoid);
    for (const Case& c : cases) {
        cover.gameObject().SetLayer(c.layer);
        floor.type = c.type;
        // Sounds and log are emptied for each case, so the counts start at zero and the check
        // after the loop sees just the last case, the metal floor on layer 0.
        Sound().played.clear();
        log.Clear();
        Stride();
        EXPECT_EQ(TimesPlayed(c.clip), 1) << c.groundType;
        EXPECT_EQ(steps->groundType, c.groundType);
        EXPECT_TRUE(log.Contains("Played Footstep " + std::string(c.groundType)));
        EXPECT_TRUE(log.Contains("Hit: " + std::to_string(c.layer)));
    }
    EXPECT_FALSE(log.Contains("Floor Type Confirmed")) << "another layer's floor has no kind";
    // The kind is still Metal; moving the same floor to the ground layer is enough for it to be
    // recognised.
    cover.gameObject().SetLayer(TestLayers::kGround);
    Stride();
    EXPECT_TRUE(log.Contains("Floor Type Confirmed: Metal"));
}

TEST_F(FootstepsTest, NothingBelowOrAGroundWithoutAKindStepsAsDefault)
{
    core.detectableLayers = 0;
    Stride();
    EXPECT_EQ(TimesPlayed("default"), 1);
    EXPECT_EQ(steps->groundType, "Default");

    // Now the slab is hit, but it carries no FloorType. The count is cumulative, hence 2.
    core.detectableLayers = 1 << TestLayers::kGround;
    Stride();
    EXPECT_EQ(TimesPlayed("default"), 2);
}

TEST_F(FootstepsTest, FloorKindOutsideTheMembersIsAnErrorAndThatStepIsSilent)
{
    ground->gameObject().AddComponent<FloorType>().type = static_cast<FloorType::Types>(12);
    Stride();
    EXPECT_EQ(Sound().played.size(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "FloorType.Types has no member 12"));
    // The flag is cleared before the clip is chosen, so the failed step isn't tried again on the
    // next frame with the feet together.
    FeetApart(0.2f);
    EXPECT_EQ(Sound().played.size(), 0u) << "the flag was already disarmed";
}

} // namespace
