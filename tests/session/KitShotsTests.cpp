#include "content/GameContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Color32.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PngFile.h"
#include "kit/npc/NpcBehaviour.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/player/PlayerController.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StoredRecord.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {
// Pictures of the combat kit's scenes drawn offscreen at the desktop's size, left in
// stage-shots/kit/ of the test's working folder: the kit range at the start, after a pick-up and
// with its walkers on their round, and Pine Isle's walkers. Each shows the walkers' clothes.
class KitShotTest : public GameFixture
{
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void Boot(std::string_view scene)
    {
        Screen::SetResolution(kWidth, kHeight);
        context = OffscreenContext::Create(kWidth, kHeight);
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        GLRenderer::Get().Attach();
        folder = std::filesystem::current_path() / "stage-shots" / "kit";
        std::filesystem::create_directories(folder);
        GameContent::Install(*engine, scene);
        Random::InitState(7);
        // The world seen as a player past the tutorial sees it, without its highlight.
        StoredRecord::StoreNow(StoredRecord::TutorialCompleted());
        engine->Boot();
        Step(30);
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        context.reset();
    }

    Gaitwerk::Player::HumanoidCore& Player() const
    {
        return *Gaitwerk::Player::PlayerController::Instance()->humanoidCore;
    }

    static void Hold(KeyCode key, bool down) { InputSystem::Get().QueueKey(key, down); }

    RgbaImage Shot(const std::string& name)
    {
        Step();
        RgbaImage frame = FrameCapture::ReadPixels(kWidth, kHeight);
        PngFile::Write((folder / (name + ".png")).string(), frame);
        return frame;
    }

    // Pixels of the health kit's red cross (shaded, so red only by far), on a grid of every fourth pixel.
    static int RedPixels(const RgbaImage& frame)
    {
        int count = 0;
        for (int y = 0; y < frame.height; y += 4)
            for (int x = 0; x < frame.width; x += 4) {
                const Color32 c = frame.GetPixel(x, y);
                count += c.r > c.g + 60 && c.r > c.b + 60 ? 1 : 0;
            }
        return count;
    }

    // Walkers whose chest is on the picture in a vivid, not sky-blue colour: their shirts show.
    static int WalkersShown(const RgbaImage& frame)
    {
        int shown = 0;
        for (const auto* walker : Engine::Current().FindObjectsOfType<Gaitwerk::Npc::NpcBehaviour>(false)) {
            const Transform* chest =
                walker->humanoidCore->playerAnimator->GetBoneTransform(HumanBodyBones::Chest);
            const Vector3 point = Camera::main()->WorldToScreenPoint(chest->position() + Vector3(0, 0.1f, 0));
            const int x = static_cast<int>(point.x);
            const int y = static_cast<int>(point.y);
            if (point.z <= 0 || x < 0 || x >= kWidth || y < 0 || y >= kHeight)
                continue;
            const Color32 c = frame.GetPixel(x, y);
            const int high = std::max({c.r, c.g, c.b});
            const int low = std::min({c.r, c.g, c.b});
            shown += high - low > 50 && c.b < high ? 1 : 0;
        }
        return shown;
    }

    std::unique_ptr<OffscreenContext> context;
    std::filesystem::path folder;
};

TEST_F(KitShotTest, TheKitRangeAtTheStartWithItsWalkersAndItems)
{
    Boot(GameContent::kKitRange);
    const RgbaImage start = Shot("range-start");
    EXPECT_GT(RedPixels(start), 10) << "the red health cross";

    // Toward the round, where the walkers pass close by.
    InputSystem::Get().QueueKey(KeyCode::W, true);
    Step(150);
    InputSystem::Get().QueueKey(KeyCode::W, false);
    Step(60);
    const RgbaImage walking = Shot("range-walkers");
    EXPECT_GE(WalkersShown(walking), 2);
}

TEST_F(KitShotTest, TheRifleTakenUpAimedAndFiredAtTheBackstop)
{
    Boot(GameContent::kKitRange);
    // Just west of the rifle, walking into it, and the pick-up key.
    Player().playerAnimator->transform().SetPosition({-8.3f, 0.05f, 5});
    Step(30);
    Hold(KeyCode::W, true);
    for (int frame = 0; frame < 60; ++frame) {
        Hold(KeyCode::E, frame % 10 == 9);
        Step();
    }
    Hold(KeyCode::E, false);
    Hold(KeyCode::W, false);
    Step(30);
    ASSERT_EQ(Player().humanoidInventory->WeaponCount(), 2);
    Shot("range-pickup");

    Hold(KeyCode::Alpha2, true);
    Step();
    Hold(KeyCode::Alpha2, false);
    Step(60);
    InputSystem::Get().QueueMouseButton(1, true);
    Step(40);
    Hold(KeyCode::Mouse0, true);
    Step(50);
    Hold(KeyCode::Mouse0, false);
    const RgbaImage firing = Shot("range-firing");
    InputSystem::Get().QueueMouseButton(1, false);
    EXPECT_LT(Player().currentWeapon->currentAmmo, Player().currentWeapon->maxInClipBullets);
    EXPECT_GT(RedPixels(firing), 10) << "the health cross and the bulls still show";
}

TEST_F(KitShotTest, PineIsleWalkersOnTheirRound)
{
    Boot(GameContent::kWorld);
    // On Pine Isle's western beach, looking east over its top.
    Player().playerAnimator->transform().SetPosition({77, 1.2f, 45});
    Step(240);
    const RgbaImage frame = Shot("pine-isle-walkers");
    EXPECT_GE(WalkersShown(frame), 1);
}
} // namespace
