#include "content/player/HumanoidBody.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "kit/camera/CameraCore.h"
#include "kit/player/HumanoidCore.h"
#include "kit/player/HumanoidInventory.h"
#include "kit/weapon/WeaponBase.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {
using Gaitwerk::Weapon::WeaponBase;

// A humanoid of the game standing on a slab with one weapon of the templates in its hands, drawn
// offscreen from the front and from its right; the pictures stay in weapon-shots/ of the test's
// working folder to be looked at. The checks: the weapon's grips lie where the hands are, and the
// muzzle points the way the body faces.
class WeaponHoldShotsTest : public EngineFixture
{
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    void SetUp() override
    {
        Screen::SetResolution(kWidth, kHeight);
        context = OffscreenContext::Create(kWidth, kHeight);
        if (!context)
            GTEST_SKIP() << "EGL cannot make an offscreen OpenGL context on this machine";
        folder = std::filesystem::current_path() / "weapon-shots";
        std::filesystem::create_directories(folder);
    }

    // A new engine with the slab, the layers and the templates.
    void Fresh()
    {
        engine.reset();
        engine = std::make_unique<Engine>();
        Screen::SetResolution(kWidth, kHeight);
        GLRenderer::Get().Attach();
        LayerMask::SetLayerName(8, "Ground");
        LayerMask::SetLayerName(9, "Humanoid");
        WeaponTemplates::RegisterAll();
        Ground();
    }

    void TearDown() override
    {
        engine.reset();
        context.reset();
        Screen::SetResolution(1280, 720);
    }

    static GameObject& Slab(const char* name, const Vector3& at, const Vector3& size, const Color& color)
    {
        GameObject& slab = GameObject::Create(name);
        slab.transform().SetPosition(at);
        slab.transform().SetLocalScale(size);
        slab.AddComponent<BoxCollider>();
        slab.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(PrimitiveType::Cube);
        auto material = std::make_shared<Material>();
        material->color = color;
        slab.AddComponent<MeshRenderer>().materials.push_back(material);
        return slab;
    }
    static void Ground()
    {
        Slab("Ground", {0, -0.5f, 0}, {20, 1, 20}, {0.55f, 0.6f, 0.45f, 1.0f})
            .SetLayer(LayerMask::NameToLayer("Ground"));
    }

    // Takes the weapon in as an inventory does and into the hands, aiming or not.
    WeaponBase& Hold(const char* path, bool aiming)
    {
        HumanoidBody::Parts body = HumanoidBody::Build("Holder", Vector3::zero(), Vector3::zero());
        core = &body.core;
        animator = &body.animator;
        WeaponBase& weapon = *WeaponTemplates::Spawn(path, Vector3::zero())->GetComponent<WeaponBase>();
        weapon.transform().SetParent(core->aimHelper.get(), true);
        weapon.humanoidCore = core;
        weapon.PutInInventory();
        weapon.ToggleRenderer(false);
        core->humanoidInventory = core->GetComponent<Gaitwerk::Player::HumanoidInventory>();
        core->humanoidInventory->weapons.push_back(&weapon);
        Step(30);
        core->SwitchWeapon(0);
        if (aiming)
            core->SetAim(true);
        Step(90);
        return weapon;
    }

    void Shoot(const std::string& name, const Vector3& cameraAt, const Vector3& lookAt = {0, 1.25f, 0.3f})
    {
        GameObject& view = GameObject::Create("Main Camera");
        view.SetTag("MainCamera");
        view.transform().SetPosition(cameraAt);
        view.transform().LookAt(lookAt);
        view.AddComponent<Camera>().fieldOfView = 40.0f;
        Step();
        EXPECT_TRUE(FrameCapture::WritePng((folder / (name + ".png")).string()));
        Object::Destroy(view);
        Step();
    }

    // A grey wall across the line of fire, and the orbit camera that aims the shots over the
    // holder's right shoulder.
    static void Range(float wallDistance)
    {
        Slab("Wall", {0, 1.5f, wallDistance}, {6, 3, 0.3f}, {0.7f, 0.7f, 0.68f, 1.0f});
        GameObject& rig = GameObject::Create("Camera Rig");
        auto& orbit = rig.AddComponent<Gaitwerk::Camera::CameraCore>();
        GameObject& view = GameObject::Create("View", &rig.transform());
        view.transform().SetPosition({0.35f, 1.45f, -1.5f});
        orbit.cameraObject = view;
    }

    // Distance of a hand's wrist from the weapon's grip for it.
    float Reach(HumanBodyBones hand, const Transform& grip) const
    {
        return Vector3::Distance(animator->GetBoneTransform(hand)->position(), grip.position());
    }

    std::unique_ptr<OffscreenContext> context;
    std::filesystem::path folder;
    Gaitwerk::Player::HumanoidCore* core = nullptr;
    Animator* animator = nullptr;
};

TEST_F(WeaponHoldShotsTest, EachWeaponAimedLiesInTheHandsWithItsMuzzleForward)
{
    struct Case
    {
        const char* path;
        const char* name;
        bool twoHands;
    };
    for (const Case c :
         {Case{WeaponTemplates::kPistol, "pistol", true}, Case{WeaponTemplates::kRifle, "rifle", true},
          Case{WeaponTemplates::kRpg, "rpg", true}}) {
        Fresh();
        const WeaponBase& weapon = Hold(c.path, true);
        Shoot(std::string(c.name) + "-aimed-front", {1.2f, 1.6f, 2.6f});
        Shoot(std::string(c.name) + "-aimed-side", {2.8f, 1.5f, 0.4f});
        EXPECT_LT(Reach(HumanBodyBones::RightHand, *weapon.rightHand), 0.05f) << c.name;
        if (c.twoHands) {
            EXPECT_LT(Reach(HumanBodyBones::LeftHand, *weapon.leftHand), 0.1f) << c.name;
        }
        EXPECT_GT(weapon.barrel->forward().z, 0.9f) << c.name;
    }
}

TEST_F(WeaponHoldShotsTest, EachWeaponCarriedIsDrawn)
{
    for (const char* path : {WeaponTemplates::kPistol, WeaponTemplates::kRifle, WeaponTemplates::kRpg}) {
        Fresh();
        const WeaponBase& weapon = Hold(path, false);
        Shoot(weapon.weapon + "-carried", {1.6f, 1.5f, 2.4f});
        // Hanging low, the carrying presets ask a little more than the arm's length.
        EXPECT_LT(Reach(HumanBodyBones::RightHand, *weapon.rightHand), 0.15f) << weapon.weapon;
    }
}

TEST_F(WeaponHoldShotsTest, ShotsFlashAtTheMuzzleAndLeaveHolesAndTheRocketBlows)
{
    Fresh();
    Range(5.0f);
    const WeaponBase& rifle = Hold(WeaponTemplates::kRifle, true);
    for (int shot = 0; shot < 4; ++shot) {
        core->UseWeapon();
        Step(static_cast<int>(rifle.fireRate * 60.0f) + 1);
    }
    core->UseWeapon();
    Step(1);
    Shoot("rifle-firing", {1.4f, 1.9f, -2.2f}, {0.2f, 1.3f, 3.0f});
    Step(static_cast<int>(rifle.fireRate * 60.0f) + 1);
    core->UseWeapon();
    Step(1);
    Shoot("rifle-muzzle", {1.2f, 1.4f, 1.2f}, rifle.barrel->position());

    Fresh();
    Range(9.0f);
    Hold(WeaponTemplates::kRpg, true);
    core->UseWeapon();
    Step(12);
    Shoot("rpg-blast", {3.0f, 2.2f, -2.0f}, {0.2f, 1.4f, 6.0f});
}

} // namespace
