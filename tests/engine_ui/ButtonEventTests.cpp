/*
 * Checks which listeners a Button's onClick runs, for pointer clicks and for Invoke() from code.
 * Listeners append names to calls, so the tests compare both order and count. Persistent listeners
 * and those added by code are held apart, and the list may change while it is being run.
 */
#include "engine/ui/Button.h"
#include "tests/engine_ui/UIFixture.h"

#include <string>
#include <vector>

namespace {
class ButtonEventTest : public UIFixture
{
protected:
    Button& button = Box("Button", {0, 0}).gameObject().AddComponent<Button>();
    std::vector<std::string> calls;
};

// Listener living on a game object, so that it can be destroyed while the button still refers to
// it.
class Listener : public Behaviour
{
public:
    // Borrowed from the test and null by default; it must be set before OnClicked() runs.
    std::vector<std::string>* calls = nullptr;
    void OnClicked() { calls->push_back("listener"); }
};

TEST_F(ButtonEventTest, RemoveAllListenersKeepsTheListenersSetInContent)
{
    button.onClick.AddPersistentListener([this] { calls.push_back("content"); });
    button.onClick.AddListener([this] { calls.push_back("code"); });
    EXPECT_EQ(button.onClick.persistentListenerCount(), 1);
    EXPECT_EQ(button.onClick.listenerCount(), 1);
    // Drops "code" but leaves the persistent listener, which also runs ahead of the one added
    // afterwards.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this] { calls.push_back("new code"); });
    Click({640, 360});
    EXPECT_EQ(calls, (std::vector<std::string>{"content", "new code"}));
}

TEST_F(ButtonEventTest, AClickRunsTheListenersItFoundWhenItBegan)
{
    // The shape of a one-offer button: the action, then a listener that re-arms the button.
    EventToken self;
    // The token is captured by reference because it gets its value only when AddListener returns,
    // after the lambda is made.
    self = button.onClick.AddListener([&] {
        calls.push_back("once");
        button.onClick.RemoveListener(self);
    });
    button.onClick.AddListener([&] {
        calls.push_back("rearm");
        // This removes "last" too, yet "last" still runs in the current click, while "next offer"
        // waits for the following one.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls.push_back("next offer"); });
    });
    button.onClick.AddListener([&] { calls.push_back("last"); });
    Click({640, 360});
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "rearm", "last"}));
    button.onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "rearm", "last", "next offer"}));
}

TEST_F(ButtonEventTest, NotInteractableIgnoresThePointerButInvokeFromCodeStillRaises)
{
    button.onClick.AddListener([this] { calls.push_back("click"); });
    button.interactable = false;
    Click({640, 360});
    EXPECT_TRUE(calls.empty());
    button.onClick.Invoke();
    EXPECT_EQ(calls.size(), 1u);
    // Made interactable again so that the disabled component alone accounts for the ignored second
    // click.
    button.interactable = true;
    button.SetEnabled(false);
    Click({640, 360});
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonEventTest, ListenerOfADestroyedObjectIsDropped)
{
    Listener& listener = GameObject::Create("Listener").AddComponent<Listener>();
    listener.calls = &calls;
    // Binding the object with its method, rather than a lambda, lets the event tell that the
    // listener has been destroyed.
    button.onClick.AddPersistentListener(&listener, &Listener::OnClicked);
    button.onClick.Invoke();
    Object::Destroy(listener.gameObject());
    Step();
    button.onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener"}));
}
} // namespace
