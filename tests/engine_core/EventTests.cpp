/*
 * Pins down how an event keeps, matches, runs and drops its handlers. Handlers write labels into
 * one shared list, which the fixture clears before each test, so a comparison shows both which
 * handlers ran and in what order. Handlers are bound to plain objects, to engine objects or to
 * nothing but a token, and the last test shows that the event notices when an engine object is
 * gone.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_calls;

struct Listener
{
    std::string label;
    void OnChanged() { g_calls.push_back(label); }
    void Other() { g_calls.push_back(label + ".other"); }
};

class EventTest : public EngineFixture
{
protected:
    void SetUp() override { g_calls.clear(); }
    Event<> changed;
};

TEST_F(EventTest, SameHandlerAddedTwiceRunsTwiceAndRemovalTakesTheLast)
{
    Listener a{"a"};
    Listener b{"b"};
    changed.Add(&a, &Listener::OnChanged);
    changed.Add(&b, &Listener::OnChanged);
    changed.Add(&a, &Listener::OnChanged);
    changed.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));
    g_calls.clear();
    // One call takes away one registration, the latest: a, b, a becomes a, b. Taking the first
    // would leave b, a.
    changed.Remove(&a, &Listener::OnChanged);
    changed.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventTest, RemovalMatchesObjectAndMethod)
{
    Listener a{"a"};
    changed.Add(&a, &Listener::OnChanged);
    // The object matches but the method does not, so the handler stays.
    changed.Remove(&a, &Listener::Other);
    changed.Invoke();
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

TEST_F(EventTest, RaiseRunsOverSnapshot)
{
    Listener late{"late"};
    Listener b{"b"};
    // Declared before the lambda, which captures it by reference, because Add returns the token
    // only after the lambda is built.
    EventToken selfToken;
    selfToken = changed.Add([&] {
        g_calls.push_back("self");
        changed.Remove(selfToken);
        changed.Remove(&b, &Listener::OnChanged);
        changed.Add(&late, &Listener::OnChanged);
    });
    changed.Add(&b, &Listener::OnChanged);
    changed.Invoke();
    // The raise under way still runs b, although removed, and leaves out late, although added.
    // Both changes show in the next raise.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "b"}));
    g_calls.clear();
    changed.Invoke();
    EXPECT_EQ(g_calls, std::vector<std::string>{"late"});
}

TEST_F(EventTest, HandlerOfDestroyedObjectIsSkippedAndDropped)
{
    struct Counter : Behaviour
    {
        int calls = 0;
        void Count() { ++calls; }
    };
    auto& object = GameObject::Create("c");
    changed.Add(&object.AddComponent<Counter>(), &Counter::Count);
    changed.Add(object, [] { g_calls.push_back("bound"); });
    Object::Destroy(object);
    // Destruction waits for the end of the frame, so the handlers' objects are gone only after
    // this step.
    Step();
    changed.Invoke();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(changed.count(), 0u);
}
} // namespace
