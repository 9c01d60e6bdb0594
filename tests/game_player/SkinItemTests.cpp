/*
 * Checks the items whose colour and texture can be changed: which material holds the colour, how a
 * change reaches followers, when the outline shows and which item a tap finds. The tests build
 * their objects through the fixtures, change them, and read the result back from materials or
 * component state. Colour changes reach listeners within the same call, so those tests never
 * advance a frame. The outline and tap tests do need Step, because they depend on gathered time or
 * on queued pointer input.
 */
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/player/ColorFollower.h"
#include "game/player/RaycastController.h"
#include "game/player/SkinItem.h"
#include "game/player/SkinItemOutline.h"
#include "tests/support/GameFixture.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {
const Color kRed{1, 0, 0, 1};
const Color kTeal{0, 0.5f, 0.5f, 1};

std::shared_ptr<Material> Paint(const Color& color)
{
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

class SkinItemTest : public GameFixture
{
protected:
    // An item on a renderer with these materials.
    SkinItem& Item(const std::string& name, std::vector<Color> colors)
    {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<MeshFilter>().mesh = PrimitiveMesh::Get(PrimitiveType::Cube);
        auto& renderer = object.AddComponent<MeshRenderer>();
        for (const Color& color : colors)
            renderer.materials.push_back(Paint(color));
        SkinItem& item = object.AddComponent<SkinItem>();
        // The count is kept under the item's address, so a test can tell how often one item raised
        // its event. The handler holds the fixture and the item by reference, so both must outlive
        // it.
        item.OnColorChanged.Add([this, &item] { ++raised[&item]; });
        return item;
    }

    // Makes owner copy the colour of target. The object is inactive while the component is added,
    // so both references are already set when activation lets the follower begin its work.
    ColorFollower& Follower(SkinItem& target, SkinItem& owner)
    {
        GameObject& object = GameObject::Create("Follower");
        object.SetActive(false);
        ColorFollower& follower = object.AddComponent<ColorFollower>();
        follower._target = target;
        follower._owner = owner;
        object.SetActive(true);
        return follower;
    }

    // Reads the material straight from the renderer, so a test does not depend on what the item
    // itself reports. The checked at() makes a missing slot fail loudly.
    static const Material& MaterialAt(const SkinItem& item, size_t slot)
    {
        return *item.GetComponent<MeshRenderer>()->materials.at(slot);
    }

    std::map<const SkinItem*, int> raised;
};

TEST_F(SkinItemTest, ColourLivesOnTheSecondMaterialWhenThereAreTwoOrMoreElseOnTheFirst)
{
    struct Case
    {
        std::vector<Color> materials;
        size_t colourSlot;
    };
    // With one material the colour is in slot 0; with two or three it is in slot 1, so the third
    // case rules out "the last material" as the rule.
    const Case cases[] = {{{kRed}, 0}, {{kRed, kTeal}, 1}, {{kRed, kTeal, Color::blue()}, 1}};
    for (const Case& c : cases) {
        SkinItem& item = Item("Item", c.materials);
        EXPECT_EQ(item.Color(), c.materials[c.colourSlot]) << c.materials.size();
        item.SetColor(Color::green());
        // Goes through all the slots, not just the coloured one, so a change that spills into a
        // neighbouring material fails too.
        for (size_t slot = 0; slot < c.materials.size(); ++slot)
            EXPECT_EQ(MaterialAt(item, slot).color, slot == c.colourSlot ? Color::green() : c.materials[slot])
                << c.materials.size() << " materials, slot " << slot;
    }
}

TEST_F(SkinItemTest, SettingAColourRemovesTheTextureAndSettingATextureWhitensTheColourEachRaisingOnce)
{
    SkinItem& item = Item("Shirt", {kRed});
    auto pattern = std::make_shared<Texture2D>(2, 2);

    // Starting from red shows that the white comes from SetTexture. The count of 1 afterwards
    // shows that whitening the colour does not raise a second event.
    item.SetTexture(pattern);
    EXPECT_EQ(item.Color(), Color::white());
    EXPECT_EQ(MaterialAt(item, 0).mainTexture(), pattern);
    EXPECT_EQ(raised[&item], 1);

    item.SetColor(kTeal);
    EXPECT_EQ(item.Color(), kTeal);
    EXPECT_EQ(MaterialAt(item, 0).GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(raised[&item], 2);
}

TEST_F(SkinItemTest, AnItemTakesItsRendererAgainWhenTheReferenceIsMissing)
{
    SkinItem& item = Item("Hair", {kRed});
    // Drops the stored reference after the item was built, so SetColor and Mesh can only succeed
    // by finding the renderer on the object again.
    item._skinnedMeshRenderer = nullptr;
    item.SetColor(kTeal);
    EXPECT_EQ(MaterialAt(item, 0).color, kTeal);
    EXPECT_EQ(item.Mesh(), PrimitiveMesh::Get(PrimitiveType::Cube));
}

TEST_F(SkinItemTest, SegmentsSharingTheMaterialAreRecolouredTogether)
{
    SkinItem& sleeve = Item("Sleeve", {kRed});
    GameObject& other = GameObject::Create("Other sleeve");
    auto& renderer = other.AddComponent<MeshRenderer>();
    // Copies the shared pointer, not the material, so both renderers refer to one Material.
    // SetColor has to change that object in place; giving the sleeve a new material would leave
    // the other one red.
    renderer.materials.push_back(sleeve.GetComponent<MeshRenderer>()->materials[0]);

    sleeve.SetColor(kTeal);
    EXPECT_EQ(renderer.material()->color, kTeal);
}

TEST_F(SkinItemTest, FollowersCopyTheTargetsColourDownTheChainWhileEnabled)
{
    SkinItem& shirt = Item("Shirt", {kRed});
    SkinItem& trousers = Item("Trousers", {Color::blue()});
    SkinItem& shoes = Item("Shoes", {Color::black()});
    // The chain is shirt to trousers to shoes. One SetColor on the shirt must make the trousers
    // raise their own event, or the shoes would stay black.
    Follower(shirt, trousers);
    ColorFollower& last = Follower(trousers, shoes);

    shirt.SetColor(kTeal);
    EXPECT_EQ(trousers.Color(), kTeal);
    EXPECT_EQ(shoes.Color(), kTeal);

    // Cuts only the last link: the trousers still turn green with the shirt, while the shoes keep
    // the teal they copied earlier.
    last.SetEnabled(false);
    shirt.SetColor(Color::green());
    EXPECT_EQ(trousers.Color(), Color::green());
    EXPECT_EQ(shoes.Color(), kTeal);

    // At this moment the trousers are green and the shoes teal, so a copy made on enabling would
    // show.
    last.SetEnabled(true);
    EXPECT_EQ(shoes.Color(), kTeal) << "enabling copies nothing until the target changes";
    trousers.SetColor(kRed);
    EXPECT_EQ(shoes.Color(), kRed);
}

TEST_F(SkinItemTest, DisablingTheAdsClearsTheBadgeAndHidesItsObject)
{
    SkinItem& item = Item("Hat", {kRed});
    item._byAds = true;
    // The badge is a child of the item and is named "Ads". The test checks the flag and the
    // child's active state separately, since each could change without the other.
    GameObject& badge = GameObject::Create("Ads", &item.transform());

    item.DisableAds();
    EXPECT_FALSE(item.ByAds());
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(SkinItemTest, InitializingTheOutlineAddsAVisibleCyanOutlineFivePixelsWideAroundTheItem)
{
    SkinItem& item = Item("Shirt", {kRed});
    // The call is repeated on purpose: the counts of 1 below hold only if the second call adds no
    // further components.
    item.InitializeOutline();
    item.InitializeOutline();

    ASSERT_EQ(item.gameObject().GetComponents<MeshOutline>().size(), 1u);
    EXPECT_EQ(item.gameObject().GetComponents<SkinItemOutline>().size(), 1u);
    const MeshOutline& outline = *item.GetComponent<MeshOutline>();
    EXPECT_EQ(outline.mode, MeshOutline::Mode::OutlineVisible);
    EXPECT_EQ(outline.color, Color(0, 1, 1, 1));
    EXPECT_EQ(outline.width, 5.0f);
    ASSERT_EQ(outline.renderers.size(), 1u);
    EXPECT_EQ(outline.renderers[0].get(), item.GetComponent<MeshRenderer>());
}

// An outlined item at the origin, the camera 10 away, the tap ray 4 long.
class SkinItemOutlineTest : public GameFixture
{
protected:
    static constexpr float kFrame = 0.1f;

    SkinItemOutlineTest()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        camera = &cameraObject.transform();
        camera->SetPosition({0, 0, -10});
        taps = &GameObject::Create("Taps").AddComponent<RaycastController>();
        // The camera starts 10 away, which is beyond this distance, so the first check has to hide
        // the outline.
        taps->_raycastDistance = 4;

        GameObject& item = GameObject::Create("Item");
        item.AddComponent<MeshRenderer>();
        outline = &item.AddComponent<MeshOutline>();
        item.AddComponent<SkinItemOutline>();
    }

    MeshOutline* outline = nullptr;
    Transform* camera = nullptr;
    RaycastController* taps = nullptr;
};

TEST_F(SkinItemOutlineTest, OutlineShowsWithinTheTapDistanceCheckedOnceThePeriodHasPassed)
{
    // Time is gathered while it is at most 0.2 s: 0.1, 0.2, 0.3, and the fourth frame checks.
    Step(3, kFrame);
    EXPECT_TRUE(outline->enabled()) << "the scene's state until the first check";
    Step(1, kFrame);
    EXPECT_FALSE(outline->enabled());

    // Moves the camera to exactly 4 and lowers the tap distance to 1. The outline can only return
    // if the limit is still the 4 read at the start and the comparison includes equality.
    camera->SetPosition({0, 0, -4});
    taps->_raycastDistance = 1;
    Step(3, kFrame);
    EXPECT_FALSE(outline->enabled());
    Step(1, kFrame);
    EXPECT_TRUE(outline->enabled()) << "exactly at the distance fixed when the outline started";

    // Just past the limit of 4. Four frames are needed again because the gathered time starts over
    // after each check.
    camera->SetPosition({0, 0, -4.01f});
    Step(4, kFrame);
    EXPECT_FALSE(outline->enabled());
}

// A camera looking along +Z at a shirt 5 away, a plain wall nearer, the tap ray 20 long.
class TapTest : public GameFixture
{
protected:
    TapTest()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        cameraObject.transform().SetPosition({0, 0, -5});
        taps = &GameObject::Create("Taps").AddComponent<RaycastController>();
        taps->_raycastDistance = 20;
        GameObject& shirtObject = GameObject::Create("Shirt");
        shirtObject.AddComponent<BoxCollider>();
        shirt = &shirtObject.AddComponent<SkinItem>();
        GameObject& glass = GameObject::Create("Glass");
        glass.transform().SetPosition({0, 0, -2});
        // The pane is 0.1 thick around z = -2, so its near face is 2.95 from the camera, ahead of
        // the shirt on the same line.
        glass.AddComponent<BoxCollider>().size = {4, 4, 0.1f};
        Step();
        // The pointer event is only queued here; the Step after it lets the input system take it
        // in before a test asks for a tap.
        InputSystem::Get().QueuePointer({640, 360}, PointerAction::Move);
        Step();
    }

    RaycastController* taps = nullptr;
    SkinItem* shirt = nullptr;
};

TEST_F(TapTest, AReleaseIsATapWhenItsSquaredMoveIsBelowFifteen)
{
    struct Case
    {
        Vector3 release;
        bool isTap;
    };
    // The squares are summed over all three axes and the limit is strict: 9 + 4 + 2 gives 15 and
    // is refused, 14.9 passes, and -4 gives 16 and is refused whatever its sign.
    const Case cases[] = {
        {{3, 2, 1.4142135f}, false},
        {{std::sqrt(14.9f), 0, 0}, true},
        {{0, 0, 0}, true},
        {{-4, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaycastController::IsTap({0, 0, 0}, c.release), c.isTap) << c.release.ToString();
}

TEST_F(TapTest, TapFindsTheClothingItemAlongTheRayPastOtherColliders)
{
    EXPECT_EQ(taps->HeandleTap(), shirt);

    // A ray of 3 still reaches the pane at 2.95 but not the shirt, so the result must be null and
    // not the nearer collider's object.
    taps->_raycastDistance = 3;
    EXPECT_EQ(taps->HeandleTap(), nullptr) << "the item lies beyond the ray";
}
} // namespace
