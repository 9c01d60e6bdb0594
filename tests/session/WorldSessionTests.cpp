/*
 * Plays sessions of the game in process: queued keys and pointers go in, Step runs frames, and the
 * checks read the player's state, the toast line, the analytics events and the stored record. The
 * first group steers the humanoid with the keyboard over sea, beach, shelter and wall. The touch
 * test and the store tests boot the game themselves, since the platform, the record or the store
 * must be set up before Boot. The last test plays a script file and judges the run only by its
 * JSON report.
 */
#include "app/game/FishingApp.h"
#include "content/GameContent.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/islands/Location.h"
#include "game/islands/LocationManager.h"
#include "game/main/GameValues.h"
#include "game/sdks/ads/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "kit/camera/CameraCore.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/PlayerController.h"
#include "tests/session/WorldSessionFixture.h"
#include "tests/support/StoredRecord.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {
TEST_F(WorldSessionTest, HumanoidSwimsToSunnyBayWalksUpTheBeachAndSwimsOffAgain)
{
    ASSERT_NE(LocationManager::Instance(), nullptr);
    // The start position counts as ocean without an event: the first of the two events checked at
    // the end is the arrival on the island.
    Step(90);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_TRUE(Core().isSwimming);
    EXPECT_NEAR(Body().y, -1.3f, 0.05f) << "afloat, the chest at the water line";
    EXPECT_TRUE(StateIs("Swim"));

    Walk(KeyCode::W, 11.0f);
    EXPECT_FALSE(Core().isSwimming);
    EXPECT_TRUE(Core().grounded);
    EXPECT_GT(Body().y, 0.9f) << "on the island's top";
    // Fatal on failure, because the next line dereferences the current location, which is expected
    // only while the player is inside one.
    ASSERT_TRUE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_EQ(LocationManager::Instance()->CurrentLocation()->Title, "Sunny Bay");
    EXPECT_EQ(Toast(), "Sunny Bay");
    EXPECT_TRUE(StateIs("Grounded"));

    Walk(KeyCode::S, 9.0f);
    EXPECT_TRUE(Core().isSwimming);
    EXPECT_FALSE(LocationManager::Instance()->IsPlayerInsideLocation());
    EXPECT_EQ(Toast(), "Ocean");
    // The count is checked before the entries are indexed, and it also shows that one visit
    // reports one arrival and one departure.
    ASSERT_EQ(analytics->events().size(), 2u);
    EXPECT_EQ(analytics->events()[0].name, "island_come");
    EXPECT_EQ(analytics->events()[1].name, "island_left");
}

TEST_F(WorldSessionTest, HumanoidJumpsLandsAndCrouchesUnderTheShelter)
{
    Walk(KeyCode::W, 12.0f);
    ASSERT_TRUE(Core().grounded);
    const float ground = Body().y;
    InputSystem::Get().QueueKey(KeyCode::Space, true);
    Step(2);
    InputSystem::Get().QueueKey(KeyCode::Space, false);
    // The peak and the falling states pass within the 90 frames, so both are gathered on each
    // frame. After the loop only the regained ground state could be seen.
    float highest = ground;
    bool fell = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        highest = std::max(highest, Body().y);
        fell = fell || StateIs("Fall") || StateIs("Land");
    }
    EXPECT_GT(highest, ground + 0.8f);
    EXPECT_TRUE(fell);
    EXPECT_TRUE(StateIs("Grounded"));
    EXPECT_NEAR(Body().y, ground, 0.05f);

    // To the shelter at (2, -6), whose roof is too low to stand under.
    WalkTo({2.0f, -6.0f});
    EXPECT_TRUE(Core().crouch);
    EXPECT_LT(Core().capsuleCollider->height, 1.5f);
    // Out from under it, the jump key stands up again.
    WalkTo({2.0f, 0.0f});
    // Leaving the shelter does not end the crouch by itself; it lasts until the jump key is
    // pressed.
    EXPECT_TRUE(Core().crouch);
    InputSystem::Get().QueueKey(KeyCode::Space, true);
    Step(2);
    InputSystem::Get().QueueKey(KeyCode::Space, false);
    Step(60);
    EXPECT_FALSE(Core().crouch);
}

TEST_F(WorldSessionTest, CameraPullsInWhenAWallStandsBetweenItAndThePlayer)
{
    Walk(KeyCode::W, 12.0f);
    // Measures the open view first, at the same x as the later spot, so that the two distances
    // differ through the wall and not through the way walked.
    WalkTo({11.0f, 0.0f});
    const Gaitwerk::Camera::CameraCore& camera = *Gaitwerk::Camera::CameraCore::Instance();
    const float open = HorizontalDistanceToCamera();
    EXPECT_GT(open, camera.targetDistance - 0.5f);
    // North past the wall's end: the wall, east-west of the camera's line, now stands between them.
    WalkTo({11.0f, 3.5f});
    EXPECT_LT(HorizontalDistanceToCamera(), 1.6f);
}

// On a phone: the on-screen stick swims the humanoid where the camera looks, a drag over the look
// pad turns the camera.
TEST_F(GameFixture, TouchControlsSwimTheHumanoidAndTurnTheCamera)
{
    // The platform flag and the finished tutorial are set before Boot, so the session starts with
    // both in place.
    engine->application().isMobilePlatform = true;
    GameContent::Install(*engine);
    StoredRecord::StoreNow(StoredRecord::TutorialCompleted());
    engine->Boot();
    Step(30);
    auto& input = InputSystem::Get();
    const Transform& body =
        Gaitwerk::Player::PlayerController::Instance()->humanoidCore->playerAnimator->transform();
    const float startX = body.position().x;
    // The stick's screen position is taken once before the drag, and each later pointer position
    // is an offset from it.
    const Vector2 stick = *UI::FindByPath("Canvas/InputPanel/MoveStick");
    input.QueuePointer(stick, PointerAction::Down, 0);
    // A frame runs between Down and Move, so the press is handled at the stick's centre before the
    // pointer leaves it.
    Step();
    input.QueuePointer(stick + Vector2{0, 60}, PointerAction::Move, 0);
    Step(120);
    input.QueuePointer(stick + Vector2{0, 60}, PointerAction::Up, 0);
    Step();
    EXPECT_GT(body.position().x, startX + 3.0f) << "east, ahead of the camera";

    const Transform& view = Camera::main()->transform();
    // A copy of the direction, while view stays a reference to the live transform; the angle below
    // compares the two.
    const Vector3 before = view.forward();
    // A point in the right half at mid-height, for example (1440, 540) on a 1920 x 1080 screen.
    const Vector2 pad{Screen::width() * 0.75f, Screen::height() * 0.5f};
    input.QueuePointer(pad, PointerAction::Down, 1);
    Step();
    // Ten moves of 20 with a frame after each make a drag of 200 in all. The pointer is then
    // released at the last position, so the release adds no movement.
    for (int i = 1; i <= 10; ++i) {
        input.QueuePointer(pad + Vector2{20.0f * static_cast<float>(i), 0}, PointerAction::Move, 1);
        Step();
    }
    input.QueuePointer(pad + Vector2{200, 0}, PointerAction::Up, 1);
    Step(30);
    EXPECT_GT(Vector3::Angle(before, view.forward()), 20.0f);
}

TEST_F(WorldSessionTest, WorldHoldsOneEmptyAdsManager)
{
    EXPECT_EQ(engine->FindObjectsOfType<AdsManager>(true).size(), 1u);
}

// Builds on GameFixture directly, so that each test can prepare a bad store path before the game
// boots on it.
class UnusableStoreSessionTest : public GameFixture
{
protected:
    // Opens the store before the content is installed and the game boots, then returns the toast
    // text three frames later. The result of OpenFile is not checked here, because the tests
    // expect the trouble to show on the toast line.
    std::string StartWorldOn(const std::filesystem::path& prefs)
    {
        PlayerPrefs::OpenFile(prefs);
        GameContent::Install(*engine);
        engine->Boot();
        Step(3);
        return UIManager::Instance()->WarningText->_text->text;
    }

    TempFolder folder;
};

TEST_F(UnusableStoreSessionTest, DamagedStoreIsToldOnTheToastLineAndTheRecordGoesToANewOne)
{
    // The stream is a temporary that closes at the end of this statement, so all 5000 bytes are in
    // the file before the store is opened.
    std::ofstream(folder / "prefs.sqlite", std::ios::binary) << std::string(5000, 'x');
    EXPECT_EQ(StartWorldOn(folder / "prefs.sqlite"),
              "The save file could not be used. It is kept aside and a new one has begun.");
    GameValues::AddMoney(5);
    // The money is added before the pause and looked for after the file is reopened, so the pause
    // has to be enough to get it stored.
    engine->SetPaused(true);
    // Leaves the file and opens it again, so that the reads below come from what was stored and
    // not from values still held by the session.
    PlayerPrefs::UseMemory();
    ASSERT_TRUE(PlayerPrefs::OpenFile(folder / "prefs.sqlite"));
    EXPECT_NE(PlayerPrefs::GetString("saveData").find(R"("money":5)"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
    PlayerPrefs::UseMemory();
}

TEST_F(UnusableStoreSessionTest, StoreThatCannotBeMadeIsToldOnTheToastLine)
{
    // A plain file takes the folder's name, so no folder can be made there and no store can be
    // opened below it.
    std::ofstream(folder / "data") << "a file where the data folder should be";
    EXPECT_EQ(StartWorldOn(folder / "data" / "prefs.sqlite"), "Progress cannot be saved at the moment.");
    PlayerPrefs::UseMemory();
}

TEST(ScriptedRunTest, ReportShowsTheHumanoidThatSwamAshoreJumpedAndCrouchedUnderTheShelter)
{
    TempFolder dir;
    const nlohmann::json report = PlayScript("swim-walk-crouch.json", 1380, 3, dir.path());
    // A single event means that the humanoid came ashore once and had not left the island when the
    // script ended.
    ASSERT_EQ(report["events"].size(), 1u);
    EXPECT_EQ(report["events"][0]["name"], "island_come");
    EXPECT_EQ(report["events"][0]["parameters"]["location"], "Sunny Bay");
    EXPECT_EQ(report["currentIsland"], "Sunny Bay");
    // The report is const, so reading with [] adds no key; each key named here must exist in it.
    const auto& player = report["player"];
    EXPECT_FALSE(player["swimming"]);
    EXPECT_TRUE(player["grounded"]);
    EXPECT_TRUE(player["crouching"]);
    // The tolerances accept x from 1.3 to 2.7 and z from -7 to -5, around the shelter at (2, -6).
    EXPECT_NEAR(player["position"]["x"].get<float>(), 2.0f, 0.7f);
    EXPECT_NEAR(player["position"]["z"].get<float>(), -6.0f, 1.0f);
    EXPECT_EQ(player["animatorStates"], nlohmann::json::array({"Grounded", "New State", "Empty"}));
    EXPECT_TRUE(report["camera"]["position"].is_object());
}
} // namespace
