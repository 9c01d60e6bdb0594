/*
 * Checks the humanoid data files and the figure built from them. The first tests read the shipped
 * controllers and model and demand an empty list of warnings and errors, so that log is as much a
 * result here as the returned objects. The last two feed in damaged files and check that each
 * gives exactly one error naming the place, and that a usable figure still comes out.
 */
#include "content/player/HumanoidModel.h"
#include "content/player/HumanoidPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/RodConfig.h"
#include "kit/player/HumanoidCore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {
class HumanoidContentTest : public EngineFixture
{
protected:
    // Warnings and errors of the run so far, one per line.
    std::string Complaints() const
    {
        // Plain log lines are left out. Returning the text and not a count means a failed
        // comparison with "" prints the messages themselves.
        std::string text;
        for (const LogEntry& entry : log.entries())
            if (entry.type != LogType::Log)
                text += entry.text + "\n";
        return text;
    }
    std::shared_ptr<const AnimatorController> ReadController(const std::string& file)
    {
        return AnimatorControllerReader::Read(ConfigAssets::DataDir(), "humanoid/" + file, "humanoid/clips");
    }
    static bool HasState(const AnimatorController& controller, const std::string& layer,
                         const std::string& state)
    {
        // State names are looked up within the named layer only, so a state that sits in the wrong
        // layer is not found.
        for (const AnimatorController::Layer& candidate : controller.layers)
            if (candidate.name == layer)
                for (const AnimatorController::State& s : candidate.states)
                    if (s.name == state)
                        return true;
        return false;
    }

    // Base classes are constructed before members, so the engine already exists when this object
    // is created.
    GameObject& model = GameObject::Create("Model");
};

TEST_F(HumanoidContentTest, TheControllersReadWithEveryClipTheyName)
{
    const auto controller = ReadController("controller.json");
    const auto driver = ReadController("driver.json");
    // The readers report problems through the log, so an empty list covers the clips of both
    // controllers. The checks below then make sure that the states are there by name.
    EXPECT_EQ(Complaints(), "");
    for (const char* state : {"Grounded", "Jump Standing", "Jump Forward", "Fall", "Land", "Swim", "Attack 1",
                              "Get Up Front", "Get Up Back", "Sit"})
        EXPECT_TRUE(HasState(*controller, "Base Layer", state)) << state;
    for (const char* state : {"New State", "Fishing_1", "Fishing_2", "Fishing_3", "Fishing_4"})
        EXPECT_TRUE(HasState(*controller, "Fishing", state)) << state;
    EXPECT_TRUE(HasState(*controller, "Carry", "Carry"));
    EXPECT_TRUE(HasState(*driver, "Base Layer", "stand"));
    EXPECT_TRUE(HasState(*driver, "Base Layer", "sit"));
}

TEST_F(HumanoidContentTest, TheControllerDefinesTheParametersTheCharacterWrites)
{
    Animator& animator = model.AddComponent<Animator>(ReadController("controller.json"));
    for (const char* name : {"Grounded", "HoldingWeapon", "Swimming", "CanAttack", "CanAttackCombo",
                             "CanAttackComboFinish", "IsCarring"})
        animator.GetBool(name);
    for (const char* name : {"Speed", "State", "Move", "AxisX", "AxisY", "LeftFootCurve", "RightFootCurve"})
        animator.GetFloat(name);
    animator.ResetTrigger("Jump Standing");
    animator.ResetTrigger("Jump Forward");
    EXPECT_EQ(Complaints(), "");
}

TEST_F(HumanoidContentTest, TheModelMapsEveryBoneAndStandsOnItsOrigin)
{
    const HumanoidModel body = HumanoidModel::Build(model, ConfigAssets::DataDir());
    ASSERT_TRUE(body.avatar);
    Animator& animator = model.AddComponent<Animator>(ReadController("controller.json"));
    // Bones are looked up through the avatar, so it must be set before the first GetBoneTransform.
    animator.SetAvatar(body.avatar);
    for (int i = 0; i < kHumanBoneCount; ++i)
        EXPECT_NE(animator.GetBoneTransform(static_cast<HumanBodyBones>(i)), nullptr)
            << HumanBoneName(static_cast<HumanBodyBones>(i));
    // The figure stands at the origin, so heights are measured from the ground: the toes must be
    // between 0.01 and 0.05, the head above 1.4.
    EXPECT_NEAR(animator.GetBoneTransform(HumanBodyBones::LeftToes)->position().y, 0.03f, 0.02f);
    EXPECT_GT(animator.GetBoneTransform(HumanBodyBones::Head)->position().y, 1.4f);
    for (const char* look : {"skin", "shirt", "trousers", "shoes", "face", "hair"}) {
        const HumanoidModel::Look* found = body.FindLook(look);
        ASSERT_NE(found, nullptr) << look;
        EXPECT_FALSE(found->renderers.empty()) << look;
    }
    EXPECT_EQ(Complaints(), "");
}

// A humanoid whose controller file is damaged: one error naming the place, the figure in its bind
// pose, and the game going on around it.
TEST_F(HumanoidContentTest, AnUnreadableControllerLeavesThePlayerInItsBindPoseAndTheGamePlays)
{
    TempFolder content;
    // Everything is copied, so the controller overwritten next is the only file that differs from
    // the shipped data.
    std::filesystem::copy(ConfigAssets::DataDir(), content / "data",
                          std::filesystem::copy_options::recursive);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(content / "data/humanoid/controller.json")
        << R"({"layers": [{"name": "Base", "states": []}]})";
    // This must be in place before the player is built, since Build is not given a folder.
    const ScopedEnvironment contentDir("FISHING_CONTENT_DIR", content.path().string());
    // A box 1 high centred on the origin has its top at 0.5, which is the height the player is
    // placed at.
    GameObject::Create("Ground").AddComponent<BoxCollider>().size = {20, 1, 20};
    const HumanoidPlayer::Parts player = HumanoidPlayer::Build({0, 0.5f, 0}, nullptr, nullptr, RodConfig());
    Step(60);
    // Exactly one message after 60 frames also shows that the error is not repeated each frame.
    EXPECT_EQ(log.Count("humanoid/controller.json: layers[0].states: a layer needs a state"), 1);
    const Animator& animator = *player.core.playerAnimator;
    EXPECT_EQ(animator.runtimeAnimatorController(), nullptr);
    // A knee with no local rotation shows that no clip has moved the leg.
    const Transform& leftKnee = *animator.GetBoneTransform(HumanBodyBones::LeftLowerLeg);
    EXPECT_TRUE(leftKnee.localRotation() == Quaternion::identity()) << "the bind pose";
}

TEST_F(HumanoidContentTest, AnUnreadableModelFileGivesOneErrorAndAPlainBody)
{
    TempFolder data;
    std::filesystem::create_directories(data / "humanoid");
    // "at" has two numbers where three are needed. The temporary folder holds no other file, so
    // nothing can be filled in from the shipped data.
    std::ofstream(data / "humanoid/model.json")
        << R"({"looks": {}, "bones": [{"bone": "Hips", "at": [0, 1]}]})";
    const HumanoidModel body = HumanoidModel::Build(model, data.path());
    EXPECT_EQ(body.avatar, nullptr);
    EXPECT_EQ(log.Count("humanoid/model.json: bones[0].at: three numbers are needed"), 1);
    // The fallback body has one look with one renderer and no avatar, so code that expects bones
    // has to allow for a missing avatar.
    ASSERT_EQ(body.looks.size(), 1u);
    EXPECT_EQ(body.looks[0].renderers.size(), 1u);
}
} // namespace
