/*
 * Drives a PlayerController with queued keys, mouse moves and touches, steps the world with
 * Frames, and checks what arrives in the humanoid core, the camera rig, the boat and the weapons.
 * The base fixture wires the controller to the core and to touch controls that start switched off;
 * the two derived fixtures add a camera at rest, and weapons with head IK. Input is queued, so
 * nothing shows until a frame has run, and a value that passes through the controller to the core
 * can need a second one. Tests that depend on world directions mostly level the view first.
 */
#include "engine/input/InputSystem.h"
#include "engine/ui/TouchControls.h"
#include "game/boat/Boat.h"
#include "kit/player/PlayerController.h"
#include "tests/engine_ui/UIFixture.h"
#include "tests/kit/HumanoidFixture.h"
#include "tests/kit/TestCameraRig.h"
#include "tests/kit/TestWeapon.h"

namespace {
using Gaitwerk::Player::HumanoidCore;
using Gaitwerk::Player::IKControl;
using Gaitwerk::Player::PlayerController;
using Gaitwerk::Player::RagdollHelper;

// The player on the slab under the orbit camera, with keyboard and mouse, and touch controls on a
// canvas (the stick's centre at (640, 360), the look pad on the left, the jump button on the right).
class PlayerControllerTest : public HumanoidFixture
{
protected:
    PlayerControllerTest()
    {
        // The event system takes ownership of the pointer source, so the raw pointer is read
        // before the move; afterwards source is empty.
        auto source = std::make_unique<ScriptedPointer>();
        pointer = source.get();
        EventSystem::Get().SetPointerSource(std::move(source));
        Canvas& canvas = UI::CreateCanvas();
        // Anchored positions are offsets from the canvas centre at (640, 360). The pad at -400 is
        // therefore centred on x = 240 and the button at 400 on x = 1040, the points that the
        // touch tests press.
        stick = &Area("Stick", canvas, {0, 0}, {200, 200}).AddComponent<Joystick>();
        pad = &Area("LookPad", canvas, {-400, 0}, {300, 600}).AddComponent<TouchLookPad>();
        jump = &Area("Jump", canvas, {400, 0}, {100, 100}).AddComponent<TouchButton>();
        controls =
            &UI::CreateObject("TouchInput", &canvas.transform()).gameObject().AddComponent<TouchControls>();
        controls->moveStick = stick;
        controls->lookPad = pad;
        controls->jumpButton = jump;
        // Touch input starts off so that keys and mouse drive the controller; the touch tests
        // switch it on themselves.
        controls->SetMobileInputEnabled(false);

        controller = &GameObject::Create("Player Controller").AddComponent<PlayerController>();
        controller->humanoidCore = core;
        controller->playerInput = controls;
        Settle();
    }

    static GameObject& Area(const std::string& name, Canvas& canvas, const Vector2& position,
                            const Vector2& size)
    {
        RectTransform& rect = UI::CreateObject(name, &canvas.transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.gameObject().AddComponent<Image>();
        return rect.gameObject();
    }

    // The key stays down over any number of frames until Release queues the key-up. Neither call
    // has an effect before the next frame.
    void Hold(KeyCode key) { input.QueueKey(key, true); }
    void Release(KeyCode key) { input.QueueKey(key, false); }
    Vector3 ViewForward() const { return rig.view->transform().forward(); }
    Vector3 ViewRight() const { return rig.view->transform().right(); }
    // Looking along the world's forward, level, so that the view's axes are the world's.
    void LookForward()
    {
        // Yaw first, then pitch, in degrees; a positive pitch looks down.
        rig.camera->SetCameraXZ(0, 0);
        Frames(2);
    }

    InputSystem& input = InputSystem::Get();
    ScriptedPointer* pointer = nullptr;
    Joystick* stick = nullptr;
    TouchLookPad* pad = nullptr;
    TouchButton* jump = nullptr;
    TouchControls* controls = nullptr;
    // Members are built before the constructor's body runs, so the camera already exists when the
    // controller is created and starts.
    TestCameraRig rig;
    PlayerController* controller = nullptr;
};

// ---- Input and movement ---------------------------------------------------------------------------

TEST_F(PlayerControllerTest, StartTakesTheSceneCameraAndItsShoulder)
{
    // The fixture never assigns cameraCore, so a match means that the controller found the rig's
    // camera by itself.
    EXPECT_EQ(controller->cameraCore.get(), rig.camera);
    // A positive side is the right shoulder, where the camera begins.
    EXPECT_FLOAT_EQ(controller->originalSide, 0.5f);
    EXPECT_EQ(PlayerController::Instance(), controller);
}

TEST_F(PlayerControllerTest, KeysMoveTheCharacterAlongTheCamerasFlatAxesWithoutNormalising)
{
    Hold(KeyCode::W);
    Hold(KeyCode::D);
    // The core's frame step comes first, so it sees the axes one frame later.
    Frames(2);
    EXPECT_EQ(controller->movementAxis, Vector2(1, 1));
    const Vector3 f = ViewForward();
    const Vector3 r = ViewRight();
    // Height is dropped from each axis and nothing is rescaled. Level axes give (1, 0, 1), about
    // 1.41 long, and a pitched view shortens the forward part.
    EXPECT_TRUE(Near(core.moveAxis, {f.x + r.x, 0, f.z + r.z}));
    // The animator's axes ease toward the raw 1; the single frame in which the core has seen the
    // keys brings them to 0.2.
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisX"), 0.2f) << "the core's axes take the raw keys";
    EXPECT_FLOAT_EQ(animator.GetFloat("AxisY"), 0.2f);
}

TEST_F(PlayerControllerTest, BodyTurnsTowardItsLastMoveDirection)
{
    LookForward();
    Hold(KeyCode::D);
    Frames(60);
    const Quaternion right = Quaternion::LookRotation({1, 0, 0});
    EXPECT_LT(Quaternion::Angle(humanoid.model->transform().rotation(), right), 1.0f);

    Release(KeyCode::D);
    Hold(KeyCode::S);
    // One frame of S is enough to replace the last direction. The turn itself happens in the 60
    // frames that follow with no key down.
    Frames();
    Release(KeyCode::S);
    Frames(60);
    EXPECT_LT(Quaternion::Angle(humanoid.model->transform().rotation(), Quaternion::LookRotation({0, 0, -1})),
              1.0f)
        << "standing still keeps turning toward the last direction";
}

TEST_F(PlayerControllerTest, AimingFacesTheCamerasFlatForwardEvenStandingStill)
{
    // The yaw takes the view away from the world's forward, and the pitch gives it a downward part
    // that the expected rotation leaves out: the body turns but does not tilt.
    rig.camera->SetCameraXZ(90, 20);
    Frames(2);
    core.isAiming = true;
    Frames(60);
    const Vector3 f = ViewForward();
    EXPECT_LT(
        Quaternion::Angle(humanoid.model->transform().rotation(), Quaternion::LookRotation({f.x, 0, f.z})),
        1.0f);
}

TEST_F(PlayerControllerTest, MouseTurnsTheCameraByTheSensitivity)
{
    // The first move only gives the mouse a known position. LookForward then resets any turn it
    // caused, so that the next move counts as a plain difference of (10, 5).
    input.QueuePointer({100, 100}, PointerAction::Move);
    Frames();
    LookForward();
    input.QueuePointer({110, 105}, PointerAction::Move);
    Frames(2);
    // 10 pixels right and 5 up, times 0.1, times 3.
    EXPECT_EQ(rig.yaw->localRotation(), Quaternion::Euler(0, 3, 0));
    // Moving the mouse up tilts the view up, which is a negative pitch.
    EXPECT_EQ(rig.pitch->localRotation(), Quaternion::Euler(-1.5f, 0, 0));
}

TEST_F(PlayerControllerTest, AttackingHoldsTheCharacterAndTheCamera)
{
    LookForward();
    Hold(KeyCode::W);
    Frames();
    // W was read in the frame before, so movementAxis already holds (0, 1). The key-up queued next
    // arrives during the attack and must not change it.
    core.isAttacking = true;
    Release(KeyCode::W);
    input.QueuePointer({100, 100}, PointerAction::Move);
    Frames();
    // Without the hold these 100 pixels would turn the yaw by 100 * 0.1 * 3 = 30 degrees.
    input.QueuePointer({200, 100}, PointerAction::Move);
    Frames(2);
    EXPECT_EQ(controller->movementAxis, Vector2(0, 1)) << "the last input is kept";
    EXPECT_EQ(rig.yaw->localRotation(), Quaternion::identity());
    EXPECT_LT(animator.GetFloat("AxisY"), 0.2f) << "the core's axes are held at 0";
}

TEST_F(PlayerControllerTest, HeldJumpKeyJumpsWheneverItCanAndStandsUp)
{
    core.crouch = true;
    Hold(KeyCode::Space);
    Frames();
    EXPECT_FALSE(core.crouch);
    EXPECT_LT(body.velocity().y, 1.0f) << "crouched, the first frame only stands up";
    // The key has not been released in between, so the jump answers to the key being down, not to
    // the moment of the press. The speed reached is 7 / 1.1, about 6.36.
    Frames();
    EXPECT_NEAR(body.velocity().y, 7.0f / 1.1f, 1e-3f);
}

TEST_F(PlayerControllerTest, RunKeyIsHeldOrToggled)
{
    Hold(KeyCode::LeftShift);
    Frames();
    EXPECT_TRUE(core.isRunning);
    Release(KeyCode::LeftShift);
    Frames();
    EXPECT_FALSE(core.isRunning);

    controller->runMode = PlayerController::RunMode::Toggle;
    // Running is off at this point, left so by the held mode above. The first press flips it on,
    // and only a release followed by a new press flips it off again.
    Hold(KeyCode::LeftShift);
    Frames(3);
    EXPECT_TRUE(core.isRunning) << "holding flips it once";
    Release(KeyCode::LeftShift);
    Frames();
    Hold(KeyCode::LeftShift);
    Frames();
    EXPECT_FALSE(core.isRunning);
}

TEST_F(PlayerControllerTest, AnyDeflectionOfThePressedStickIsFullInput)
{
    controls->SetMobileInputEnabled(true);
    LookForward();
    // One pixel right of the stick's centre already gives a whole 1, not a fraction of the stick's
    // radius.
    pointer->Press({641, 360}, 0);
    Frames();
    EXPECT_EQ(controller->movementAxis, Vector2(1, 0));

    pointer->MoveTo({640, 360}, 0);
    Frames();
    EXPECT_EQ(controller->movementAxis, Vector2(0, 0)) << "the centre itself is no input";

    // Pointer y grows upward, so 60 pixels below the centre is backward input.
    pointer->MoveTo({640, 300}, 0);
    Frames();
    EXPECT_EQ(controller->movementAxis, Vector2(0, -1));
    pointer->Release(0);
    Frames();
    EXPECT_EQ(controller->movementAxis, Vector2(0, 0));
}

TEST_F(PlayerControllerTest, LookPadAndJumpButtonServeTheTouchPlayer)
{
    controls->SetMobileInputEnabled(true);
    LookForward();
    // The pad's centre is at (240, 360).
    pointer->Press({240, 360}, 1);
    // The press gets a frame of its own, so that the drag is measured from the touched point. The
    // 10 pixels then count like the mouse's: 10 * 0.1 * 3 = 3 degrees of yaw.
    Frames();
    pointer->MoveTo({250, 360}, 1);
    Frames();
    pointer->Release(1);
    Frames();
    EXPECT_EQ(rig.yaw->localRotation(), Quaternion::Euler(0, 3, 0));

    pointer->Press({1040, 360}, 2);
    Frames();
    // Standing, the character jumps in the button's first frame; the crouched one in the Space key
    // test needs two.
    EXPECT_NEAR(body.velocity().y, 7.0f / 1.1f, 1e-3f);
}

TEST_F(PlayerControllerTest, DeadPlayerNeitherMovesNorTurnsButKeysStillWork)
{
    LookForward();
    core.humanoidStatus = HumanoidCore::Status::Dead;
    // Taken before D goes down. Twenty frames of D would visibly turn a living player toward the
    // right, so an unchanged rotation shows that the status stops the turn.
    const Quaternion facing = humanoid.model->transform().rotation();
    Hold(KeyCode::D);
    Hold(KeyCode::LeftShift);
    Frames(20);
    EXPECT_TRUE(Near(core.moveAxis, Vector3::zero()));
    EXPECT_EQ(humanoid.model->transform().rotation(), facing);
    // The run key is still handled for a dead player; only moving and turning depend on the
    // status.
    EXPECT_TRUE(core.isRunning);
}

// ---- The boat -------------------------------------------------------------------------------------

TEST_F(PlayerControllerTest, DrivenBoatTakesTheMoveInputAndTheJumpLeavesIt)
{
    GameObject& boatObject = GameObject::Create("Boat");
    // Kinematic, so that neither gravity nor contacts move the boat during the test.
    boatObject.AddComponent<Rigidbody>().isKinematic = true;
    Boat& boat = boatObject.AddComponent<Boat>();
    Hold(KeyCode::D);
    Frames();
    // The axis of the last frame on foot, with D held. Boarding must leave it alone, so the later
    // check compares with this value, not with zero.
    const Vector3 onFoot = core.moveAxis;

    controller->SetBoat(&boat);
    Release(KeyCode::D);
    Hold(KeyCode::W);
    Frames();
    EXPECT_TRUE(Near(boat.moveAxis, {0, 0, 1}));
    EXPECT_TRUE(Near(core.moveAxis, onFoot)) << "the character keeps what it had when boarding";

    // Leaving the boat uses up the first frame of the held key. Only in the next one does the same
    // key count as the character's jump.
    Hold(KeyCode::Space);
    Frames();
    EXPECT_LT(body.velocity().y, 1.0f) << "the first frame leaves the boat";
    Frames();
    EXPECT_GT(body.velocity().y, 5.0f) << "then the held key jumps";
}

TEST_F(PlayerControllerTest, DestroyedBoatGivesTheInputBackToTheCharacter)
{
    GameObject& boatObject = GameObject::Create("Boat");
    controller->SetBoat(&boatObject.AddComponent<Boat>());
    // The boat goes away without a SetBoat(nullptr), so the controller has to notice by itself
    // that its reference is dead. Otherwise the jump below would still be sent to the boat.
    Object::Destroy(boatObject);
    Frames();
    Hold(KeyCode::Space);
    Frames();
    EXPECT_GT(body.velocity().y, 5.0f);

    // Clearing a boat that is already destroyed is allowed and leaves the character in control.
    controller->SetBoat(nullptr);
    Hold(KeyCode::W);
    Frames();
    EXPECT_FALSE(Near(core.moveAxis, Vector3::zero()));
}

// ---- The camera target ----------------------------------------------------------------------------

TEST_F(PlayerControllerTest, CameraFollowsTheModelWithOffsetsOrTheLyingHipsWithout)
{
    EXPECT_EQ(rig.camera->target.get(), &humanoid.model->transform());
    EXPECT_TRUE(rig.camera->useTargetOffset);

    // The first toggle makes the humanoid fall and the second starts the get-up. The camera
    // changes back only when the blend has ended, which the 30 frames outlast.
    core.ToggleRagdoll();
    Frames();
    EXPECT_EQ(rig.camera->target.get(), humanoid.hips);
    EXPECT_FALSE(rig.camera->useTargetOffset);

    core.ToggleRagdoll();
    Frames();
    EXPECT_EQ(rig.camera->target.get(), humanoid.hips) << "blending back still follows the hips";
    Frames(30);
    EXPECT_EQ(rig.camera->target.get(), &humanoid.model->transform());
    EXPECT_TRUE(rig.camera->useTargetOffset);
}

TEST_F(PlayerControllerTest, CameraDistanceModifierFollowsAimingAndSwimming)
{
    // Each state is checked after a single frame, so the modifier is set outright, not eased, and
    // it returns to 0 as soon as neither state holds.
    core.isAiming = true;
    Frames();
    EXPECT_FLOAT_EQ(rig.camera->targetDistanceModifier, 0.3f);
    core.isAiming = false;
    body.isKinematic = true;
    core.isSwimming = true;
    Frames();
    EXPECT_FLOAT_EQ(rig.camera->targetDistanceModifier, -0.3f);
    core.isSwimming = false;
    Frames();
    EXPECT_FLOAT_EQ(rig.camera->targetDistanceModifier, 0.0f);
}

// The long wait lets the camera's eased height come to rest. BlockShoulder measures from the pivot
// at the moment of the call, so a post placed while the camera still moved could miss the
// shoulder.
class ShoulderTest : public PlayerControllerTest
{
protected:
    ShoulderTest()
    {
        LookForward();
        Frames(200);
    }
    // A post behind the camera's pivot on the side of the given sign.
    void BlockShoulder(float side)
    {
        const Vector3 pivot = rig.yaw->position();
        // For side +1 the post spans x from 0.3 to 0.6 beside the pivot and z from 0.75 to 1.05
        // behind it, around the shoulder offset of 0.5. World axes serve as the view's axes
        // because the constructor has levelled the view.
        Block("Post", pivot + Vector3(0.45f * side, 0, -0.9f), {0.3f, 0.3f, 0.3f});
    }
    float Side() const { return rig.camera->targetOffset.x; }
};

TEST_F(ShoulderTest, AimingAgainstABlockedShoulderMovesToTheFreeOneUntilTheAimEnds)
{
    BlockShoulder(+1);
    core.isAiming = true;
    Frames();
    EXPECT_TRUE(controller->currentSideCollision);
    EXPECT_FLOAT_EQ(Side(), -0.5f);
    // The post still stands, so it is the end of the aim, not a freed shoulder, that brings the
    // camera back to 0.5.
    core.isAiming = false;
    Frames();
    EXPECT_FLOAT_EQ(Side(), 0.5f);
}

TEST_F(ShoulderTest, SideKeyDoesNothingWhileTheOtherShoulderIsBlocked)
{
    // The camera is over the right shoulder and the post goes up on the left, the side the key
    // would choose. The frame before the key press lets the controller meet the post first.
    BlockShoulder(-1);
    Frames();
    Hold(KeyCode::T);
    Frames();
    EXPECT_FLOAT_EQ(Side(), 0.5f);
}

TEST_F(ShoulderTest, SideKeyMovesTheCameraOverTheOtherShoulderForGood)
{
    Hold(KeyCode::T);
    Frames();
    Release(KeyCode::T);
    // Ten more frames with the key up show that this move is not undone like the one made for an
    // aim: originalSide itself has changed sign.
    Frames(10);
    EXPECT_FLOAT_EQ(Side(), -0.5f);
    EXPECT_FLOAT_EQ(controller->originalSide, -0.5f);
}

// ---- After animation: camera height, aim and spine ------------------------------------------------

TEST_F(PlayerControllerTest, CameraHeightEasesToTheSwimmingOrTheGroundedHeight)
{
    body.isKinematic = true;
    core.isSwimming = true;
    rig.camera->targetOffset.y = 1.5f;
    Frames();
    // A frame covers the share 6 * kStep of the remaining distance, here 2.5 - 1.5 = 1. With a
    // step of 0.02 s, for example, that is 0.12, giving 1.62.
    EXPECT_FLOAT_EQ(rig.camera->targetOffset.y, 1.5f + 1.0f * 6 * kStep);
    Frames(200);
    // Easing only approaches its goal, hence the tolerance even after 200 frames.
    EXPECT_NEAR(rig.camera->targetOffset.y, 2.5f, 1e-4f);
    core.isSwimming = false;
    Frames(200);
    EXPECT_NEAR(rig.camera->targetOffset.y, 1.5f, 1e-4f);
}

TEST_F(PlayerControllerTest, BareHandedFighterAimsWithoutTurningTheSpine)
{
    rig.camera->SetCameraXZ(90, -30);
    Frames(2);
    // Recorded once the camera has turned, so that a later difference could come only from aiming.
    // canMeleeAttack keeps the fixture's value here; the crouch test switches it off to see the
    // spine follow.
    const Quaternion spine = humanoid.spine->localRotation();
    core.isAiming = true;
    Frames(60);
    const Vector3 f = ViewForward();
    EXPECT_LT(Vector3::Angle(core.aimRotationAux * Vector3::forward(), f), 1.0f);
    EXPECT_EQ(humanoid.spine->localRotation(), spine);
}

TEST_F(PlayerControllerTest, AimingAtAWallKeepsTheAimLevel)
{
    // Looking down past a wall right in front of the body.
    rig.camera->SetCameraXZ(0, 40);
    Frames(100);
    core.isAiming = true;
    Frames(60);
    // Pitched 40 degrees down, the aim has a y of about -sin 40 = -0.64. Checking this first shows
    // that the level aim further down is the wall's doing.
    EXPECT_LT((core.aimRotationAux * Vector3::forward()).y, -0.5f);

    // The wall reaches from z = 0.4 to 0.6 and from the ground up to 2, directly before the body
    // at the origin.
    Block("Wall", {0, 1, 0.5f}, {2, 2, 0.2f});
    Frames(60);
    EXPECT_NEAR((core.aimRotationAux * Vector3::forward()).y, 0.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, CrouchAimingPointsTheSpineDownWhateverThePitch)
{
    // With melee allowed, a bare-handed core would leave the spine alone and there would be
    // nothing to observe.
    core.playerFeatures.canMeleeAttack = false;
    rig.camera->SetCameraXZ(0, -40);
    Frames(100);
    core.isAiming = true;
    Frames(60);
    EXPECT_GT(humanoid.spine->forward().y, 0.1f) << "looking up, the spine follows";
    EXPECT_FLOAT_EQ(core.lean, 0.0f) << "no lean without a weapon";

    // The camera still looks 40 degrees up, so the downward spine can come only from crouching.
    core.crouch = true;
    Frames(60);
    EXPECT_LT(humanoid.spine->forward().y, -0.1f);
}

TEST_F(PlayerControllerTest, NonPlayerOrDeadCoreGetsNoAfterAnimationWork)
{
    core.playerFeatures.canMeleeAttack = false;
    core.isAiming = true;
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two closures have different types and the braced list has no common element type.
    for (const auto set : {+[](HumanoidCore& c) { c.humanoidType = HumanoidCore::Type::Npc; },
                           +[](HumanoidCore& c) { c.humanoidStatus = HumanoidCore::Status::Dead; }}) {
        // Both fields are reset in each round, so that the second case is a dead player and not a
        // dead Npc.
        core.humanoidType = HumanoidCore::Type::Player;
        core.humanoidStatus = HumanoidCore::Status::Active;
        set(core);
        // Serves as a marker: if it is still there after five frames, nothing has written an aim.
        core.aimRotationAux = Quaternion::identity();
        Frames(5);
        // The spine keeps the animator's pose, the bind pose here.
        EXPECT_EQ(humanoid.spine->localRotation(), Quaternion::identity());
        EXPECT_EQ(core.aimRotationAux, Quaternion::identity());
    }
}

TEST_F(PlayerControllerTest, ForcedTurnFacesAwayFromTheTargetAndForcedMovePlacesTheModel)
{
    Transform& mark = GameObject::Create("Mark").transform();
    mark.SetPosition({3, 0, 4});
    mark.SetRotation(Quaternion::Euler(0, 30, 0));
    controller->ForceRotate(mark);
    // 30 + 180 = 210, taken from the mark's own rotation. Facing away from its position at (3, 0,
    // 4) would give about 217 instead. No frame runs in between, so the turn acts at once, and
    // rotationAux agrees with the model.
    EXPECT_EQ(humanoid.model->transform().rotation(), Quaternion::Euler(0, 210, 0));
    EXPECT_EQ(core.rotationAux, Quaternion::Euler(0, 210, 0));
    controller->ForceMove(mark);
    EXPECT_TRUE(Near(humanoid.model->transform().position(), {3, 0, 4}));
}

// ---- Weapons ------------------------------------------------------------------------------------

class ArmedPlayerTest : public PlayerControllerTest
{
protected:
    ArmedPlayerTest()
    {
        LookForward();
        ik = &humanoid.model->AddComponent<IKControl>();
        ik->humanoidCore = core;
        ik->head = humanoid.head;
        // Core and IK control refer to each other, so both links are set by hand.
        core.ikControl = ik;
    }
    // A complete tap: one frame down and one up, so that the next tap of the same key counts as a
    // new press.
    void Press(KeyCode key)
    {
        Hold(key);
        Frames();
        Release(key);
        Frames();
    }

    // Members are built in the order of declaration, which makes the pistol slot 0 and the rifle
    // slot 1. Swapping these lines would change what the digit keys and SwitchWeapon select.
    TestWeapon pistol{humanoid, "Pistol"};
    TestWeapon rifle{humanoid, "Rifle"};
    IKControl* ik = nullptr;
};

TEST_F(ArmedPlayerTest, DigitKeysSelectTheirSlotAndTheReloadKeyReloads)
{
    Press(KeyCode::Alpha2);
    Frames(50);
    EXPECT_TRUE(core.equippedWeapon);
    EXPECT_EQ(core.currentWeapon.get(), rifle.weapon);

    // Key 5 stands for index 4, but there are only two weapons, so the rifle at index 1 stays
    // current.
    Press(KeyCode::Alpha5);
    Frames(50);
    EXPECT_EQ(core.currentWeaponID, 1) << "no fifth weapon";

    rifle.Load(30, 0, 30);
    Press(KeyCode::R);
    EXPECT_TRUE(rifle.weapon->reloadProgress);
}

TEST_F(ArmedPlayerTest, AimingByCoverLeansOutToTheFreeSide)
{
    // Cover ahead and a little to the left, open ground ahead and to the right; the camera is over
    // the right shoulder.
    Block("Cover", {-0.6f, 0.5f, 1.2f}, {1, 1, 0.2f});
    // The lean depends on the setup described above, so the test stops here if the camera is not
    // on the right.
    ASSERT_GT(rig.camera->targetOffset.x, 0.0f);
    core.isAiming = true;
    Frames();
    EXPECT_FLOAT_EQ(core.lean, 0.0f) << "bare hands";

    core.SwitchWeapon(0);
    Frames();
    // The cover spans x from -1.1 to -0.1, leaving the right free; a lean to the right is
    // negative.
    EXPECT_FLOAT_EQ(core.lean, -0.2f);

    pistol.Load(5, 0, 5);
    core.ReloadWeapon();
    Frames();
    EXPECT_FLOAT_EQ(core.lean, 0.0f) << "reloading";

    // Outlasts the reload. Without this wait the final 0 could still be due to reloading and not
    // to the new block, which closes x from 1.25 to 2.75 on the right.
    Frames(60);
    Block("Far side", {2, 0.5f, 1.6f}, {1.5f, 1, 0.2f});
    Frames();
    EXPECT_FLOAT_EQ(core.lean, 0.0f) << "nowhere to lean to";
}

TEST_F(ArmedPlayerTest, HeadLooksAlongTheViewOrTheAim)
{
    // Subtracting the head's position leaves only direction and distance, so the checks do not
    // depend on where the animation holds the head.
    const auto lookOffset = [&] { return ik->lookAtPosition - humanoid.head->position(); };
    Frames();
    EXPECT_TRUE(Near(lookOffset(), ViewForward()));

    core.isAiming = true;
    Frames();
    // The target lies 20 units to the view's left, so the tolerance is wider than for the targets
    // one unit away.
    EXPECT_TRUE(Near(lookOffset(), ViewRight() * -20.0f, 1e-2f))
        << "a bare-handed fighter looks past the fist";

    core.SwitchWeapon(0);
    Frames();
    EXPECT_TRUE(Near(lookOffset(), humanoid.aimHelper->forward()));
}

} // namespace
