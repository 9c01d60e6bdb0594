/*
 * Places the player on or off the island, steps the world scene frame by frame and reads the bots
 * straight from the live objects. Shown() gathers the active ones, so the player has to be placed
 * before it is asked, and the static helpers measure one bot each. The picture test adds an
 * offscreen OpenGL context to the same fixture and waits for a bot with its float out before it
 * moves the camera. The last test reads the bots from the JSON report of a scripted run instead.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PngFile.h"
#include "game/bots/BotController.h"
#include "game/bots/BotManager.h"
#include "game/bots/BotSkin.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "kit/camera/CameraCore.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
using State = BotController::State;

// The bot fishermen of Sunny Bay, shown when the player walks onto it and hidden when it leaves.
class BotSessionTest : public WorldSessionTest
{
protected:
    // The tutorial done, so its highlight does not stand over the pictures.
    BotSessionTest() : WorldSessionTest(StoredRecord::TutorialCompleted()) {}

    static constexpr float kSunnyBayWestX = -11.0f;
    static constexpr float kOutAtSeaX = -45.0f;

    std::vector<BotController*> Shown() const
    {
        std::vector<BotController*> shown;
        for (const BotManager* manager : engine->FindObjectsOfType<BotManager>(true))
            for (const Ref<BotController>& bot : manager->Bots())
                if (bot && bot->gameObject().activeInHierarchy())
                    shown.push_back(bot.get());
        return shown;
    }
    // Distance from the bot to the nearest point of the mesh. When the search radius of 1 finds
    // none the answer is 1.0, far over the tests' limit of 0.05, so a lost bot fails the same
    // check as one that strays.
    static float OffTheMesh(const BotController& bot)
    {
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(bot.transform().position(), hit, 1.0f, NavMesh::AllAreas))
            return 1.0f;
        return hit.distance;
    }
    // How far the shown look's feet stand above (or below) the ground right under them.
    static float FeetOffGround(const BotController& bot)
    {
        // Only the first active look is measured. The ray starts 1 above the feet and is 2 long,
        // so it finds ground from 1 above to 1 below them: feet at 1.00 over ground at 0.98 give
        // 0.02. No ground in reach, or no active look, gives 1.0, which fails the 0.01 limit.
        for (const Ref<BotSkin>& skin : bot._skins) {
            if (!skin->gameObject().activeSelf())
                continue;
            const Vector3 feet = skin->transform().position();
            RaycastHit hit;
            if (!Physics::Raycast(feet + Vector3::up(), Vector3::down(), hit, 2.0f,
                                  LayerMask::GetMask({"Default", "Ground"}), QueryTriggerInteraction::Ignore))
                return 1.0f;
            return std::fabs(feet.y - hit.point.y);
        }
        return 1.0f;
    }
    static bool FloatIsOut(const BotController& bot)
    {
        // The pointer is tested first, as a bot may have no float yet.
        return bot._bobber && bot._bobber->activeInHierarchy();
    }
};

TEST_F(BotSessionTest, EnteringSunnyBayShowsBotsOnTheMeshThatWalkAndFishWithinAMinute)
{
    PlaceAt(kSunnyBayWestX, 0.0f);
    const Location* island = LocationManager::Instance()->CurrentLocation();
    ASSERT_NE(island, nullptr);
    ASSERT_EQ(island->Title, "Sunny Bay");
    // Gathered once and followed for the whole minute, which works because the player stays where
    // it was placed.
    const std::vector<BotController*> bots = Shown();
    EXPECT_GE(static_cast<int>(bots.size()), island->BotCount.first);
    EXPECT_LE(static_cast<int>(bots.size()), island->BotCount.second);
    for (const BotController* bot : bots) {
        EXPECT_LT(OffTheMesh(*bot), 0.05f) << bot->name() << " at " << bot->transform().position().ToString();
        EXPECT_TRUE(bot->GetComponent<NavMeshAgent>()->isOnNavMesh()) << bot->name();
    }

    // Names are gathered over all frames, and the test only asks that neither set is empty: one
    // bot that walks and one that fishes are enough, and they may be the same bot. The mesh and
    // ground limits, in contrast, hold for each bot on each frame.
    std::set<std::string> walked;
    std::set<std::string> fished;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        for (const BotController* bot : bots) {
            const State state = bot->CurrentState();
            if (state == State::moveToFishPoint || state == State::moveToHoldPoint)
                walked.insert(bot->name());
            if (state == State::fishing && FloatIsOut(*bot)) {
                fished.insert(bot->name());
                EXPECT_NEAR(bot->_bobber->transform().position().y, 0.0f, 0.01f)
                    << "the float lies on the water";
            }
            EXPECT_LT(OffTheMesh(*bot), 0.05f)
                << bot->name() << " at " << bot->transform().position().ToString();
            EXPECT_LT(FeetOffGround(*bot), 0.01f)
                << bot->name() << " at " << bot->transform().position().ToString();
        }
    }
    EXPECT_FALSE(walked.empty());
    EXPECT_FALSE(fished.empty());
    for (const LogEntry& entry : log.entries())
        EXPECT_NE(entry.type, LogType::Error) << entry.text;
}

TEST_F(BotSessionTest, LeavingTheIslandHidesEveryBot)
{
    PlaceAt(kSunnyBayWestX, 0.0f);
    // Without this check the last line would also pass if no bot had ever been shown.
    ASSERT_FALSE(Shown().empty());
    PlaceAt(kOutAtSeaX, 0.0f);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_TRUE(Shown().empty());
}

// Sunny Bay's bots drawn offscreen, one of them fishing in front of the camera; the picture is left
// as stage-shots/1280x720/bots.png.
class BotShotTest : public BotSessionTest
{
protected:
    void SetUp() override
    {
        // The context comes first because the renderer attached below needs one to draw with. On a
        // skip the test body does not run but TearDown still does, with a null context, where
        // reset() does nothing.
        context = OffscreenContext::Create(kWidth, kHeight);
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        Screen::SetResolution(kWidth, kHeight);
        GLRenderer::Get().Attach();
    }
    void TearDown() override
    {
        // The base goes first, so the context still exists while the session is taken down.
        BotSessionTest::TearDown();
        context.reset();
    }

    // The camera behind the player, looking along `direction` a little downward.
    static void LookAlong(const Vector3& direction)
    {
        // The orbit rig's own turn: its start yaw of 180 looks east.
        constexpr float kRigYaw = -90.0f;
        constexpr float kPitch = 12.0f;
        // Yaw is measured from +z towards +x, and the height of the direction is ignored. Due
        // east, (1, 0, 0), gives 90, and 90 - (-90) = 180, the rig's yaw for east.
        const float yaw = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
        Gaitwerk::Camera::CameraCore::Instance()->SetCameraXZ(yaw - kRigYaw, kPitch);
    }

    // Context, screen and pixel read all use this size. The picture's folder name spells it out
    // separately, so change both together.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    std::unique_ptr<OffscreenContext> context;
};

TEST_F(BotShotTest, FishingBotStandsOnTheSandWithItsFloatOnTheWaterInView)
{
    PlaceAt(kSunnyBayWestX, 0.0f);
    BotController* angler = nullptr;
    // At most 5400 frames. The inner loop has no break, so if several bots fish on the same frame
    // the last one listed is taken.
    for (int frame = 0; frame < 90 * 60 && angler == nullptr; ++frame) {
        Step();
        for (BotController* bot : Shown())
            if (bot->CurrentState() == State::fishing && FloatIsOut(*bot))
                angler = bot;
    }
    ASSERT_NE(angler, nullptr) << "no bot fished within a minute and a half";
    // Inland and aside of the angler, looking past it at its float.
    const Vector3 spot = angler->_bobber->transform().position();
    const Vector3 at = angler->transform().position();
    // Unit vector from the angler to its float, with the height dropped so that the offsets below
    // stay level.
    const Vector3 out = Vector3(spot.x - at.x, 0.0f, spot.z - at.z).normalized();
    // Three units behind the angler and 3.5 to the side, so that its body does not cover the
    // float. With the angler at the origin and out = (1, 0, 0), the cross product is (0, 0, -1)
    // and the player stands at (-3, 0, -3.5).
    const Vector3 stand = at - out * 3.0f + Vector3::Cross(Vector3::up(), out) * 3.5f;
    PlaceAt(stand.x, stand.z);
    // Aims at the midpoint between angler and float. Body() has to be read after PlaceAt, since
    // the direction starts from the player's new position.
    LookAlong((at + spot) * 0.5f - Body());
    Step(60);
    // The bot goes on living during those 60 frames, and the checks below use the float's position
    // read before them.
    ASSERT_EQ(angler->CurrentState(), State::fishing) << "still fishing when the picture is taken";

    // Viewport x and y run from 0 to 1 across the picture, so x = 0.5 is pixel column 640. The
    // depth z is checked as well because a point behind the camera can also land within that
    // range.
    const Vector3 seen = Camera::main()->WorldToViewportPoint(spot);
    EXPECT_GT(seen.z, 0.0f) << "in front of the camera";
    EXPECT_GT(seen.x, 0.05f);
    EXPECT_LT(seen.x, 0.95f);
    EXPECT_GT(seen.y, 0.2f) << "above the toolbar";
    EXPECT_LT(seen.y, 0.95f);
    // Relative to the working directory. The view checks above are EXPECTs, so the picture is
    // written even when one of them fails and can show why.
    const std::filesystem::path folder = std::filesystem::current_path() / "stage-shots" / "1280x720";
    std::filesystem::create_directories(folder);
    PngFile::Write((folder / "bots.png").string(), FrameCapture::ReadPixels(kWidth, kHeight));
}

TEST(BotReportTest, ReportNamesTheShownBotsAndTheirStates)
{
    const TempFolder dir;
    const nlohmann::json report = PlayScript("swim-walk-crouch.json", 30 * 60, 2, dir.path());
    ASSERT_EQ(report["currentIsland"], "Sunny Bay");
    const nlohmann::json& bots = report["bots"];
    EXPECT_GE(bots["shown"].get<int>(), 2);
    EXPECT_LE(bots["shown"].get<int>(), 4);
    ASSERT_EQ(bots["states"].size(), bots["shown"].get<size_t>());
    // These are the spellings the report uses for the states. A state reported under another name
    // fails here, so a new one has to be added to this set.
    const std::set<std::string> names{"holding", "fishing", "moveToFishPoint", "moveToHoldPoint"};
    for (const auto& state : bots["states"])
        EXPECT_EQ(names.count(state.get<std::string>()), 1u) << state;
}
} // namespace
