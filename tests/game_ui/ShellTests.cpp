/*
 * Checks the interface shell: the shared interact button, the toast, the black screen, the sound
 * switch and the link button. The fixture wires an interact button and a toast into a UIManager,
 * both hidden at first, and the tests reach them through the manager, the notification call or the
 * widgets themselves. Button actions append to one list, so a test can check which ran and in what
 * order. Timed behaviour is driven by stepping frames, with 60 of them taken as one second.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/ui/BlackScreen.h"
#include "game/ui/ExternalLinkButton.h"
#include "game/ui/InteractButton.h"
#include "game/ui/MyToggle.h"
#include "game/ui/Notification.h"
#include "game/ui/SelfDisable.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WarningText.h"
#include "tests/support/GameFixture.h"

#include <vector>

namespace {
class ShellTest : public GameFixture
{
protected:
    ShellTest()
    {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Camera>();

        Canvas& canvas = UI::CreateCanvas();
        manager = &canvas.gameObject().AddComponent<UIManager>();

        auto& buttonRect = UI::CreateObject("Interact", &canvas.transform());
        interact = &buttonRect.gameObject().AddComponent<InteractButton>();
        interact->_canvasGroup = buttonRect.gameObject().AddComponent<CanvasGroup>();
        interact->_button = buttonRect.gameObject().AddComponent<Button>();
        interact->_text = UI::CreateObject("Text", &buttonRect).gameObject().AddComponent<Text>();
        interact->_upText = UI::CreateObject("Up", &buttonRect).gameObject().AddComponent<Text>();
        // Stands for a listener set up in the scene. It must outlive the offers, whose own
        // listeners come and go.
        interact->_button->onClick.AddPersistentListener([this] { calls.push_back("scene"); });
        buttonRect.gameObject().SetActive(false);
        manager->InteractButton = *interact;

        auto& toastRect = UI::CreateObject("Toast", &canvas.transform());
        toast = &toastRect.gameObject().AddComponent<WarningText>();
        toast->_text = toastRect.gameObject().AddComponent<Text>();
        toastRect.gameObject().AddComponent<SelfDisable>();
        toastRect.gameObject().SetActive(false);
        manager->WarningText = *toast;
    }

    // The action keeps the label as a bare pointer, so the label must outlive the offer, as a
    // string literal does. The point (0, 0, 5) lies in front of the camera.
    void Offer(const char* label)
    {
        manager->SetActiveInteractButton(
            true, [this, label] { calls.push_back(label); }, {0, 0, 5}, label, "up");
    }

    Camera* camera;
    UIManager* manager;
    InteractButton* interact;
    WarningText* toast;
    std::vector<std::string> calls;
};

TEST_F(ShellTest, TapRunsOnlyTheLatestOfferThenHides)
{
    Offer("A");
    Offer("B");
    EXPECT_TRUE(interact->gameObject().activeSelf());
    EXPECT_EQ(interact->_text->text, "B");
    interact->_button->onClick.Invoke();
    // The scene's listener runs first, then the latest offer. A is missing because the second
    // offer replaced its action instead of adding to it.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "B"}));
    EXPECT_FALSE(interact->gameObject().activeSelf());
    // The tap takes away the offer's listener, so a further tap could not run B again, while the
    // scene's listener stays.
    EXPECT_EQ(interact->_button->onClick.listenerCount(), 0);
    EXPECT_EQ(interact->_button->onClick.persistentListenerCount(), 1);
}

TEST_F(ShellTest, HidingKeepsTheTextsAndANewOfferFromTheTapStays)
{
    Offer("A");
    // An empty optional leaves a text as it is, so the hidden button still carries A.
    manager->SetActiveInteractButton(false, {}, {}, std::nullopt, std::nullopt);
    EXPECT_FALSE(interact->gameObject().activeSelf());
    EXPECT_EQ(interact->_text->text, "A");

    // The action makes a new offer while the tap is still being handled. Hiding has to come before
    // the action runs, or it would hide the new offer as well.
    manager->SetActiveInteractButton(
        true, [this] { Offer("next"); }, {0, 0, 5}, "first", "up");
    interact->_button->onClick.Invoke();
    EXPECT_TRUE(interact->gameObject().activeSelf());
    EXPECT_EQ(interact->_text->text, "next");
}

TEST_F(ShellTest, ButtonFollowsItsWorldPointAndHidesBehindTheCamera)
{
    Offer("A");
    Step();
    EXPECT_FLOAT_EQ(interact->_canvasGroup->alpha(), 1.0f);
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 5});
    // The projected z is dropped, so the button stays in the canvas plane.
    EXPECT_EQ(interact->transform().position(), Vector3(screen.x, screen.y, 0));
    // Half a turn about the vertical axis puts the point behind the camera.
    camera->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    EXPECT_FLOAT_EQ(interact->_canvasGroup->alpha(), 0.0f);
    // Behind the camera the alpha drops and the position stays where it last was.
    EXPECT_EQ(interact->transform().position(), Vector3(screen.x, screen.y, 0));
}

TEST_F(ShellTest, ToastHidesOneRealSecondAfterFirstShownEvenWhenTimeIsFrozen)
{
    // Scaled time stands still from here, so a toast that counted it would never hide.
    Time::SetTimeScale(0.0f);
    Notification::Show("Need more money!");
    EXPECT_TRUE(toast->gameObject().activeSelf());
    Step(30);
    // A second text replaces the first but does not start the second anew.
    toast->Show("The fish broke");
    EXPECT_EQ(toast->_text->text, "The fish broke");
    // 30 + 29 = 59 frames are just short of one second since the first showing; the two frames
    // after them bring it to 61.
    Step(29);
    EXPECT_TRUE(toast->gameObject().activeSelf());
    Step(2);
    EXPECT_FALSE(toast->gameObject().activeSelf());
}

TEST_F(ShellTest, BlackScreenFadesInAndOutThenDeactivates)
{
    auto& overlay = UI::CreateObject("Black").gameObject();
    auto& black = overlay.AddComponent<BlackScreen>();
    black._canvasGroup = overlay.AddComponent<CanvasGroup>();
    black._text = overlay.AddComponent<Text>();
    // Starts inactive, so Show has to activate the object itself.
    overlay.SetActive(false);
    black.Show("Loading");
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FLOAT_EQ(black._canvasGroup->alpha(), 0.0f);
    // 62 frames are a little over one second, enough for the fade in; the 32 after Hide are a
    // little over half a second, enough for the fade out.
    Step(62);
    EXPECT_FLOAT_EQ(black._canvasGroup->alpha(), 1.0f);
    black.Hide();
    Step(32);
    EXPECT_FALSE(overlay.activeSelf());
}

// The group lives on another object; the screen's end-of-fade call must go with the screen.
TEST_F(ShellTest, BlackScreenFadeEndsWithTheScreensObject)
{
    auto& groupObject = UI::CreateObject("Group").gameObject();
    CanvasGroup& group = groupObject.AddComponent<CanvasGroup>();
    auto& overlay = UI::CreateObject("Black").gameObject();
    auto& black = overlay.AddComponent<BlackScreen>();
    black._canvasGroup = group;
    // The fade out needs an opaque start, so that a partly lowered alpha can be seen after ten
    // frames.
    group.SetAlpha(1.0f);
    black.Hide();
    Step(10);
    const float alpha = group.alpha();
    EXPECT_LT(alpha, 1.0f);
    Object::Destroy(&overlay);
    // 40 more frames would be enough to finish a fade out, so an unchanged alpha shows that it
    // stopped with the destroyed object.
    Step(40);
    EXPECT_FLOAT_EQ(group.alpha(), alpha);
    EXPECT_TRUE(groupObject.activeSelf());
}

TEST_F(ShellTest, SoundSwitchSetsListenerVolumeAndToggleLookChangesOnlyOnChange)
{
    auto& popupObject = GameObject::Create("Settings");
    auto& popup = popupObject.AddComponent<SettingsPopup>();
    auto& switchObject = GameObject::Create("Sound switch");
    auto& toggle = switchObject.AddComponent<Toggle>();
    auto& look = switchObject.AddComponent<MyToggle>();
    look._bg = GameObject::Create("bg").AddComponent<Image>();
    look._disabledToggle = GameObject::Create("cover");
    // White belongs to neither the on nor the off look, so it shows whether the look was painted
    // before the first change.
    look._bg->color = Color::white();
    popup.audioToggle = toggle;
    // The new value is ignored here; the popup has to read the toggle it was given.
    toggle.onValueChanged.AddPersistentListener([&popup](bool) { popup.AudioSetActive(); });
    Step();
    EXPECT_EQ(look._bg->color, Color::white());
    toggle.SetIsOn(false);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // Off means silence, a grey background and the cover shown; switching on reverses all three,
    // with a green background.
    EXPECT_EQ(look._bg->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(look._disabledToggle->activeSelf());
    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(look._bg->color, Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(look._disabledToggle->activeSelf());
}

TEST_F(ShellTest, LinkButtonOpensOnlyHttpsLinks)
{
    auto& object = GameObject::Create("Link");
    auto& button = object.AddComponent<Button>();
    auto& link = object.AddComponent<ExternalLinkButton>();
    link._link = "https://example.org/privacy";
    button.onClick.Invoke();
    // The same button gets another link without being set up again, so the link is read at the
    // click.
    link._link = "file:///etc/passwd";
    button.onClick.Invoke();
    // The list still holds one entry after two clicks: the second link was not opened.
    EXPECT_EQ(engine->application().openedUrls, std::vector<std::string>{"https://example.org/privacy"});
}
} // namespace
