/*
 * Checks how an animator finds the transforms of its bones through an avatar, and when it reports
 * root motion. The fixture builds a model with Hips and Spine below it, and each test gives the
 * animator an avatar that maps bones to paths in that hierarchy. The last test needs no scene and
 * checks the bone name table by itself.
 */
#include "engine/core/Object.h"
#include "tests/engine_anim/AnimatorFixture.h"

#include <memory>

namespace {
class AnimatorBoneTest : public AnimatorFixture
{
protected:
    // The members are initialised in this order: Spine needs the transform of Hips, and both hang
    // below the model that the base fixture has already created.
    GameObject& hips = GameObject::Create("Hips", &model.transform());
    GameObject& spine = GameObject::Create("Spine", &hips.transform());
    Animator& animator = Make(OneLayer({{.name = "Grounded"}}));

    // Builds an avatar from pairs of bone and path. Paths start below the animator's own object,
    // so "Hips/Spine" does not name the model.
    static std::shared_ptr<const Avatar>
    MapOf(std::initializer_list<std::pair<HumanBodyBones, std::string>> bones)
    {
        auto avatar = std::make_shared<Avatar>();
        for (const auto& [bone, path] : bones)
            avatar->Map(bone, path);
        return avatar;
    }
};

TEST_F(AnimatorBoneTest, BonesAreFoundByTheirPathsBelowTheAnimator)
{
    animator.SetAvatar(MapOf({{HumanBodyBones::Hips, "Hips"},
                              {HumanBodyBones::Spine, "Hips/Spine"},
                              {HumanBodyBones::Head, "Hips/Spine/Head"}}));
    EXPECT_TRUE(animator.isHuman());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Hips), &hips.transform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Spine), &spine.transform());
    // Mapped to a path that is not there, not mapped at all, or not a bone.
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), nullptr);
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LastBone), nullptr);
}

TEST_F(AnimatorBoneTest, ADestroyedBoneReadsAsNone)
{
    animator.SetAvatar(MapOf({{HumanBodyBones::Spine, "Hips/Spine"}}));
    Object::Destroy(spine);
    // The lookup is made a frame after the Destroy call. From here on the fixture's spine
    // reference must not be used.
    Tick();
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Spine), nullptr);
}

TEST_F(AnimatorBoneTest, RootMotionNeedsTheControllerSettingAndAHumanoidRig)
{
    AnimatorController controller = OneLayer({{.name = "Grounded"}});
    controller.rootMotion = true;
    animator.SetRuntimeAnimatorController(std::make_shared<const AnimatorController>(controller));
    // The setting alone is not enough while no avatar is set. Setting the avatar afterwards is,
    // without giving the controller again.
    EXPECT_FALSE(animator.hasRootMotion());
    animator.SetAvatar(MapOf({{HumanBodyBones::Hips, "Hips"}}));
    EXPECT_TRUE(animator.hasRootMotion());
}

TEST(HumanBodyBonesTest, NamesRoundTrip)
{
    // Relies on the bone values running from 0 without gaps. A name that is not found gives an
    // empty optional, which compares unequal to the bone and fails the check.
    for (int i = 0; i < kHumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBodyBones>(i);
        EXPECT_EQ(HumanBoneFromName(HumanBoneName(bone)), bone);
    }
    EXPECT_EQ(HumanBoneFromName("Tail"), std::nullopt);
    EXPECT_EQ(HumanBoneName(HumanBodyBones::LastBone), "");
}
} // namespace
