/*
 * Builds a highlight panel by hand, without the game scene, and checks which clicks close it and
 * where its parts are placed. The fixture wires a circle, a caption and a finger into the panel
 * and counts its OnClose calls. The sizes given there are the base of the positions the tests
 * expect.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/tutorial/TutorialHighlightPanel.h"
#include "tests/support/EngineFixture.h"

namespace {
using Mode = TutorialHighlightPanel::CloseOnClick;

class TutorialHighlightPanelTest : public EngineFixture
{
protected:
    TutorialHighlightPanelTest()
    {
        RectTransform& root = UI::CreateObject("Panel", nullptr);
        // With its centre at (640, 360) the root spans 0 to 1280 across and 0 to 720 up, so
        // positions read as screen pixels.
        root.SetSizeDelta({1280, 720});
        // As a screen-covering canvas stands: its lower-left corner at the origin.
        root.SetPosition({640, 360, 0});
        panel = &root.gameObject().AddComponent<TutorialHighlightPanel>();
        RectTransform& circle = UI::CreateObject("Circle", &root);
        circle.SetSizeDelta({300, 300});
        panel->_highlight = circle;
        RectTransform& caption = UI::CreateObject("Caption", &root);
        caption.SetSizeDelta({200, 50});
        panel->_text = caption;
        panel->_textPro = caption.gameObject().AddComponent<Text>();
        panel->_finger = UI::CreateObject("Finger", &root);
        panel->OnClose.Add([this] { ++closes; });
    }

    TutorialHighlightPanel* panel = nullptr;
    int closes = 0;
};

TEST_F(TutorialHighlightPanelTest, ClicksCloseThePanelAsItsModeSays)
{
    struct Case
    {
        Mode mode;
        bool insideCloses;
        bool outsideCloses;
    };
    for (const Case& c : {Case{Mode::disabled, false, false}, Case{Mode::anywhere, true, true},
                          Case{Mode::circleInside, true, false}, Case{Mode::circleOutside, false, true}}) {
        panel->SetCloseOnClick(c.mode);
        panel->HighlightRectItem({400, 300, 0}, 0.5f, "Take the rod");
        // The count starts anew for each mode and then runs over both clicks: anywhere ends at 2,
        // circleInside and circleOutside at 1, disabled at 0.
        closes = 0;
        panel->OutsideClick();
        EXPECT_EQ(closes, c.outsideCloses ? 1 : 0) << static_cast<int>(c.mode);
        // The outside click may have hidden the panel, so it is shown again before the inside
        // click is tried.
        panel->gameObject().SetActive(true);
        panel->InsideClick();
        EXPECT_EQ(closes, (c.outsideCloses ? 1 : 0) + (c.insideCloses ? 1 : 0)) << static_cast<int>(c.mode);
        // The inside click came last and the panel was active before it, so this depends on
        // insideCloses alone.
        EXPECT_EQ(panel->gameObject().activeSelf(), !c.insideCloses) << static_cast<int>(c.mode);
    }
}

TEST_F(TutorialHighlightPanelTest, CircleAndFingerStandAtThePointAndTheCaptionAboveTheScaledCircle)
{
    // Starting from a hidden panel shows that HighlightRectItem activates it.
    panel->gameObject().SetActive(false);
    panel->HighlightRectItem({400, 300, 0}, 0.5f, "Buy the boat");
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->_highlight->position(), Vector3(400, 300, 0));
    EXPECT_EQ(panel->_highlight->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(panel->_finger->position(), Vector3(400, 300, 0));
    // The caption stands at the circle's upper edge: half of 300 scaled by 0.5 is 75, which gives
    // y = 375.
    EXPECT_EQ(panel->_text->position(), Vector3(400, 300 + 300 * 0.5f * 0.5f, 0));
    EXPECT_EQ(panel->_textPro->text, "Buy the boat");
}

TEST_F(TutorialHighlightPanelTest, CaptionNearTheScreensSideIsMovedInToBeReadWhole)
{
    // A caption 200 wide centred at x = 30 would begin at -70. It is moved to 100, while the
    // circle stays on its point.
    panel->HighlightRectItem({30, 60, 0}, 0.5f, "Take the rod");
    EXPECT_EQ(panel->_highlight->position().x, 30.0f);
    EXPECT_FLOAT_EQ(panel->_text->position().x, 100.0f) << "half the caption's width from the left edge";
}
} // namespace
