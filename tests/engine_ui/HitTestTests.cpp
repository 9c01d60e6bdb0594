/*
 * Checks which elements the event system finds under a screen point and in what order. The tests
 * build boxes around the screen centre (640, 360) and compare the names that NamesUnder returns
 * with the expected list, topmost first. Raycasts are made directly and need no frame, whereas
 * IsPointerOverGameObject answers from the last sampled pointer, so its test has to step after
 * each move.
 */
#include "engine/ui/Text.h"
#include "tests/engine_ui/UIFixture.h"

#include <string>
#include <vector>

namespace {
using HitTest = UIFixture;

// Keeps the order of RaycastAll, so comparing the result checks the sorting as well as the set of
// hits.
std::vector<std::string> NamesUnder(const Vector2& point)
{
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::Get().RaycastAll(point))
        names.push_back(hit.gameObject->name());
    return names;
}

TEST_F(HitTest, RaycastAllListsTopmostFirstInDrawOrder)
{
    Canvas& overlay = UI::CreateCanvas("Overlay");
    overlay.sortingOrder = 1;
    Box("Popup", {0, 0}, {300, 300}, &overlay.transform());

    RectTransform& panel = Box("Panel", {0, 0}, {400, 400});
    Box("Back", {0, 0}, {200, 200}, &panel);
    Box("Front", {10, 0}, {200, 200}, &panel);
    Box("Later", {300, 0});

    using Names = std::vector<std::string>;
    // The overlay canvas wins by its higher sorting order. Within one canvas a later sibling is
    // drawn over an earlier one and a child over its parent, which gives Front, Back, Panel.
    EXPECT_EQ(NamesUnder({640, 360}), (Names{"Popup", "Front", "Back", "Panel"}));
    EXPECT_EQ(NamesUnder({1000, 360}), (Names{}));
    EXPECT_EQ(NamesUnder({940, 360}), (Names{"Later"}));

    // The sorting order outranks the position in the tree: Popup drops behind everything on the
    // main canvas.
    overlay.sortingOrder = -1;
    EXPECT_EQ(NamesUnder({640, 360}), (Names{"Front", "Back", "Panel", "Popup"}));
    const auto hits = EventSystem::Get().RaycastAll({640, 360});
    EXPECT_GT(hits[0].drawIndex, hits[1].drawIndex);
    EXPECT_EQ(hits[3].sortingOrder, -1);
}

TEST_F(HitTest, OnlyActiveEnabledRaycastTargetsWithAnAreaAreHit)
{
    using Names = std::vector<std::string>;
    RectTransform& shown = Box("Shown", {0, 0});
    EXPECT_EQ(NamesUnder({640, 360}), (Names{"Shown"}));

    // This box and the next three share Shown's centre and come after it, so one that was wrongly
    // hit would be listed ahead of Shown.
    Box("NotTarget", {0, 0}).GetComponent<Image>()->raycastTarget = false;
    Box("Disabled", {0, 0}).GetComponent<Image>()->SetEnabled(false);
    Box("Inactive", {0, 0}).gameObject().SetActive(false);
    // A scale of 0 in x leaves the box without width, hence without an area to hit.
    Box("Flat", {0, 0}).SetLocalScale({0, 1, 1});
    RectTransform& hiddenParent = Box("HiddenParent", {400, 0});
    Box("UnderHidden", {0, 0}, {100, 100}, &hiddenParent);
    hiddenParent.gameObject().SetActive(false);
    RectTransform& bare = UI::CreateObject("NoGraphic", &canvas.transform());
    bare.SetSizeDelta({1000, 1000});
    EXPECT_EQ(NamesUnder({640, 360}), (Names{"Shown"}));

    // The lower and left edges belong to a rectangle, the upper and right edges do not.
    EXPECT_EQ(NamesUnder({590, 310}), (Names{"Shown"}));
    EXPECT_EQ(NamesUnder({690, 360}), (Names{}));
    EXPECT_EQ(NamesUnder({640, 410}), (Names{}));

    canvas.SetEnabled(false);
    EXPECT_EQ(NamesUnder({640, 360}), (Names{}));
    canvas.SetEnabled(true);
    // The object now carries two graphics, an Image and a Text, but must still be listed once.
    shown.gameObject().AddComponent<Text>();
    EXPECT_EQ(NamesUnder({640, 360}), (Names{"Shown"}));
}

TEST_F(HitTest, PointerOverGameObjectFollowsTheLastSampledPosition)
{
    Box("Box", {0, 0});
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
    pointer->MoveTo({640, 360});
    Step();
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
    // The pointer that moved is the mouse; no pointer with id 0 has been reported, so it is over
    // nothing.
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(0));
    pointer->MoveTo({100, 100});
    Step();
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
}
} // namespace
