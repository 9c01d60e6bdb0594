/*
 * Checks two small moving widgets on a canvas: a finger that stands over a point of the world, and
 * a picture that bobs up and down. The fixture supplies a main camera and a canvas, and stepping
 * frames drives the widgets. Expected screen positions come from the same camera's projection, so
 * no pixel numbers are fixed here.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/tutorial/TuturialWorldFinger.h"
#include "game/ui/Bobbing.h"
#include "tests/support/EngineFixture.h"

namespace {
class TutorialWidgetTest : public EngineFixture
{
protected:
    TutorialWidgetTest()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        // Nothing hands the camera to the finger, so it has to be found in the scene; the tag
        // marks it as the main one.
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();
        canvas = &UI::CreateCanvas();
    }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(TutorialWidgetTest, WorldFingerStandsOverItsPointAndIsSeeThroughWhileThePointIsBehindTheCamera)
{
    RectTransform& rect = UI::CreateObject("Finger", &canvas->transform());
    auto& finger = rect.gameObject().AddComponent<TuturialWorldFinger>();
    finger.buttonRectTransform = rect;
    finger._canvasGroup = rect.gameObject().AddComponent<CanvasGroup>();
    Transform& point = GameObject::Create("Stall").transform();
    const Vector3 start = rect.position();
    Step();
    EXPECT_EQ(rect.position(), start) << "no point, no move";

    finger.SetWorldPoint(&point);
    // Both points have a positive z and so lie in front of the camera. The second shows that the
    // finger follows a moved point.
    for (const Vector3& at : {Vector3{1, 2, 10}, Vector3{-3, 0, 5}}) {
        point.SetPosition(at);
        Step();
        const Vector3 screen = camera->WorldToScreenPoint(at);
        EXPECT_EQ(rect.position(), screen);
        EXPECT_EQ(finger._canvasGroup->alpha(), 1.0f);
    }
    // Behind the camera the finger is hidden through its alpha, and its object is not switched
    // off.
    point.SetPosition({0, 0, -10});
    Step();
    EXPECT_EQ(finger._canvasGroup->alpha(), 0.0f);
}

TEST_F(TutorialWidgetTest, BobbingPictureRisesFromItsRestAndStartsThereAgainWhenShownAgain)
{
    RectTransform& rect = UI::CreateObject("Finger", &canvas->transform());
    // The object stays inactive until the picture, height and duration are set, so the bobbing
    // first starts with all of them in place.
    rect.gameObject().SetActive(false);
    RectTransform& hand = UI::CreateObject("Hand", &rect);
    hand.SetLocalPosition({0, 5, 0});
    Bobbing& bobbing = rect.gameObject().AddComponent<Bobbing>();
    bobbing._picture = hand;
    bobbing._height = 10.0f;
    bobbing._seconds = 0.5f;
    rect.gameObject().SetActive(true);
    // Fifteen frames are half of the 30 that make up the half second. The hand is on its way
    // between its rest at 5 and the top at 5 + 10 = 15.
    Step(15);
    const float risen = hand.localPosition().y;
    EXPECT_GT(risen, 5.0f);
    EXPECT_LE(risen, 15.0f);
    rect.gameObject().SetActive(false);
    rect.gameObject().SetActive(true);
    // No frame runs between hiding and showing, so the return to the rest position happens on the
    // switch itself.
    EXPECT_EQ(hand.localPosition().y, 5.0f);
    Step(30);
    EXPECT_NEAR(hand.localPosition().y, 15.0f, 0.5f) << "at the top after its half second";
}
} // namespace
