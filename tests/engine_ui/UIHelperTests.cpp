/*
 * Checks how a slash-separated path becomes a screen point, and how immediate-mode labels are
 * gathered. The path tests build elements under the fixture's canvas and compare centres on a 1280
 * x 720 screen. The label test needs no fixture and reads back the list that GUI keeps between
 * passes.
 */
#include "engine/render/Camera.h"
#include "engine/ui/GUI.h"
#include "tests/engine_ui/UIFixture.h"

namespace {
using UIHelperTest = UIFixture;

TEST_F(UIHelperTest, FindByPathGivesTheScreenCentreOfANamedElement)
{
    RectTransform& zone = Box("FishingTapZone", {100, -50}, {200, 100});
    // With the pivot in its lower left corner the zone spans (740, 310) to (940, 410), so the
    // expected point is its centre, not its pivot.
    zone.SetPivot({0, 0});
    ASSERT_TRUE(UI::FindByPath("Canvas/FishingTapZone").has_value());
    EXPECT_TRUE(Near(*UI::FindByPath("Canvas/FishingTapZone"), {840, 360}));
    RectTransform& inner = Box("Inner", {0, 0}, {10, 10}, &zone);
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({0, 0});
    // Anchored to the zone's lower left corner: 740 + 5 and 310 + 5.
    inner.SetAnchoredPosition({5, 5});
    EXPECT_TRUE(Near(*UI::FindByPath("Canvas/FishingTapZone/Inner"), {745, 315}));
    EXPECT_FALSE(UI::FindByPath("Canvas/Missing").has_value());
    EXPECT_FALSE(UI::FindByPath("Other/FishingTapZone").has_value());

    Screen::SetResolution(1920, 1080);
    Step();
    // The canvas scales with the screen: 1.5 times (840, 360).
    EXPECT_TRUE(Near(*UI::FindByPath("Canvas/FishingTapZone"), {1260, 540}));
}

TEST_F(UIHelperTest, FindByPathPrefersActiveObjectsAndProjectsWorldObjectsThroughTheMainCamera)
{
    canvas.gameObject().SetActive(false);
    Canvas& second = UI::CreateCanvas();
    Box("Button", {0, 0}, {100, 100}, &second.transform());
    Box("Button", {300, 0});
    EXPECT_TRUE(Near(*UI::FindByPath("Canvas/Button"), {640, 360}));
    Object::Destroy(second.gameObject());
    Step();
    // Only the inactive canvas is left, and it still serves as a fallback: 640 + 300.
    EXPECT_TRUE(Near(*UI::FindByPath("Canvas/Button"), {940, 360}));

    GameObject& seller = GameObject::Create("Seller");
    seller.transform().SetPosition({0, 0, 10});
    // Without a main camera a world object has no screen point.
    EXPECT_FALSE(UI::FindByPath("Seller").has_value());
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    EXPECT_TRUE(Near(*UI::FindByPath("Seller"), {640, 360}));
    seller.transform().SetPosition({0, 0, -10});
    EXPECT_FALSE(UI::FindByPath("Seller").has_value());
}

TEST(GUITest, LabelsAreCollectedUntilTheNextPass)
{
    GUI::BeginPass();
    GUIStyle style;
    style.fontSize = 22;
    style.alignment = TextAnchor::UpperCenter;
    GUI::Label(Rect(340, 760, 400, 100), "{0} fish", style);
    GUI::Label(Rect(0, 0, 10, 10), "second");
    ASSERT_EQ(GUI::labels().size(), 2u);
    EXPECT_EQ(GUI::labels()[0].text, "{0} fish");
    EXPECT_EQ(GUI::labels()[0].rect, Rect(340, 760, 400, 100));
    EXPECT_EQ(GUI::labels()[0].style.fontSize, 22);
    EXPECT_EQ(GUI::labels()[0].style.alignment, TextAnchor::UpperCenter);
    GUI::BeginPass();
    EXPECT_TRUE(GUI::labels().empty());
}
} // namespace
