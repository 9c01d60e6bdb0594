/*
 * Fixes the order and number of lifecycle callbacks, and how objects are created, copied, looked
 * up, destroyed and carried across scene loads. Most tests put a Recorder on an object, change the
 * object's state, step the engine and compare the shared call list. Activation takes effect inside
 * the call that causes it, while destruction and scene loads wait for the frame to end, so those
 * tests check once before the step and once after it.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_calls;

// Writes one entry per callback, made of its label and the callback's name. Tests with several
// objects give different labels to tell the entries apart.
class Recorder : public Behaviour
{
public:
    explicit Recorder(std::string label = "r") : _label(std::move(label)) {}
    void Awake() override { g_calls.push_back(_label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_label + ".OnEnable"); }
    void Start() override { g_calls.push_back(_label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(_label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(_label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_label + ".OnDestroy"); }

private:
    std::string _label;
};

class LifecycleTest : public EngineFixture
{
protected:
    void SetUp() override { g_calls.clear(); }
    int CountOf(const std::string& call) const
    {
        return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
    }
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate)
{
    auto& object = GameObject::Create("a");
    object.AddComponent<Recorder>();
    // Both callbacks have run before AddComponent returns, so a caller can use an awakened
    // component at once. Start is still to come.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // A step of 0.02 seconds is long enough for one FixedUpdate, which comes after Start and
    // before Update.
    engine->Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate",
                                                 "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated)
{
    auto& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    object.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Activating an object that is already active must not enable its components a second time.
    object.SetActive(true);
    EXPECT_EQ(CountOf("r.OnEnable"), 1);
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButGetsNoOnEnableOrUpdates)
{
    auto& object = GameObject::Create("a");
    // The object is switched off first, as otherwise AddComponent would call Awake and OnEnable
    // before the behaviour could be disabled.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    object.SetActive(true);
    Step(2);
    // Awake depends on the object being active, not on the behaviour being enabled. Two frames
    // then add nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake"}));
    recorder.SetEnabled(true);
    recorder.SetEnabled(false);
    // The repeated call changes nothing, so OnDisable is counted once.
    recorder.SetEnabled(false);
    EXPECT_EQ(CountOf("r.OnEnable"), 1);
    EXPECT_EQ(CountOf("r.OnDisable"), 1);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenOnce)
{
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    parent.SetActive(false);
    // The child was already inactive through its parent. Clearing its own flag as well leaves its
    // effective state as it was, so no second OnDisable follows.
    child.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(CountOf("c.OnDisable"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRefGoesNull)
{
    auto& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    Ref<GameObject> objectRef(object);
    Object::Destroy(object);
    // Until the frame ends the object stays usable and references to it stay valid. Only the
    // request flag tells that it is going.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object.IsDestroyRequested());
    EXPECT_EQ(CountOf("r.OnDestroy"), 0);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // An enabled component gets OnDisable before it goes, just as if it had been switched off, and
    // each callback comes once.
    EXPECT_EQ(CountOf("r.OnDisable"), 1);
    EXPECT_EQ(CountOf("r.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime)
{
    auto& object = GameObject::Create("a");
    Ref<GameObject> ref(object);
    Object::Destroy(object, 0.5f);
    // Twenty default steps stay short of the half second and forty pass it, so the object must go
    // somewhere in the second batch.
    Step(20);
    EXPECT_TRUE(ref);
    Step(20);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren)
{
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    Ref<GameObject> childRef(child);
    // Only the parent is named here. The child goes with it and gets its own OnDestroy.
    Object::Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountOf("c.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndPlayGoesOn)
{
    struct Thrower : Behaviour
    {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("a").AddComponent<Thrower>();
    // The Recorder sits on another object, so its Update shows that the exception ended one
    // callback and not the frame.
    GameObject::Create("b").AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
    EXPECT_EQ(CountOf("r.Update"), 1);
}

TEST_F(LifecycleTest, InstantiateWiresBeforeAwakeAndNamesClone)
{
    // Remembers whether its reference was already set when Awake ran.
    struct Holder : Behaviour
    {
        Ref<GameObject> target;
        bool sawTargetInAwake = false;
        void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
    };
    // The builder sets target after AddComponent, which on an active object would already have
    // called Awake. Instantiate must therefore hold Awake back until the whole tree is built and
    // wired.
    Template original("Fish", []() -> GameObject& {
        auto& root = GameObject::Create("Fish");
        auto& holder = root.AddComponent<Holder>();
        holder.target = GameObject::Create("Child", &root.transform());
        return root;
    });
    GameObject& clone = Instantiate(original, Vector3(1, 2, 3), Quaternion::identity());
    EXPECT_EQ(clone.name(), "Fish (Clone)");
    EXPECT_TRUE(clone.GetComponent<Holder>()->sawTargetInAwake);
    EXPECT_EQ(clone.transform().position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, RegisterOnceKeepsTheTemplateAPathAlreadyHolds)
{
    // The inner lambda keeps just the pointer to the name. That works here because the names are
    // string literals, which live as long as the program.
    const auto named = [](const char* name) {
        return Template(name, [name]() -> GameObject& { return GameObject::Create(name); });
    };
    const Template& first = Resources::RegisterOnce("Prefabs/Thing", named("First"));
    const Template& again = Resources::RegisterOnce("Prefabs/Thing", named("Second"));
    // Comparing addresses shows that the second call hands back the stored template and not an
    // equal copy. The name First confirms that the later one was not taken.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(Resources::Load("Prefabs/Thing"), &first);
    EXPECT_EQ(first.name(), "First");
}

TEST_F(LifecycleTest, SceneLoadAtFrameBoundaryKeepsPersistentObjects)
{
    engine->RegisterScene(0, "Boot", [] { GameObject::Create("boot").AddComponent<Recorder>("boot"); });
    engine->RegisterScene(1, "World", [] { GameObject::Create("world").AddComponent<Recorder>("world"); });
    engine->Boot();
    Step();
    // Made while Boot is active, so without DontDestroyOnLoad the load below would take it away
    // with the scene's other objects.
    auto& keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    SceneManager::LoadScene(1);
    // LoadScene only asks for the change. The old scene stays active until the frame boundary.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(CountOf("boot.OnDestroy"), 1);
    // The new scene's objects are created and started within the same step that removes the old
    // ones.
    EXPECT_EQ(CountOf("world.Start"), 1);
    EXPECT_TRUE(keeperRef);
}

TEST_F(LifecycleTest, FindObjectsOfTypeIncludesInactiveOnlyWhenAsked)
{
    GameObject::Create("a").AddComponent<Recorder>();
    auto& hidden = GameObject::Create("b");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(false).size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesComponentsComeAndGoInTheObjectsOrder)
{
    auto& older = GameObject::Create("older");
    auto& newer = GameObject::Create("newer");
    Recorder& onNewer = newer.AddComponent<Recorder>();
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(false), std::vector<Recorder*>{&onNewer});
    // Added later to the older object, found first: the order is the objects' creation order.
    Recorder& onOlder = older.AddComponent<Recorder>();
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(false), (std::vector<Recorder*>{&onOlder, &onNewer}));
    // Takes away the component alone. Its object stays, and the search must forget the component
    // after the step.
    Object::Destroy(onOlder);
    Step();
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(false), std::vector<Recorder*>{&onNewer});
    Object::Destroy(newer);
    Step();
    // Asking for inactive ones too shows that the component is really gone and not just hidden.
    EXPECT_TRUE(engine->FindObjectsOfType<Recorder>(true).empty());
    // As its own type and as a base.
    Recorder& again = GameObject::Create("again").AddComponent<Recorder>();
    EXPECT_EQ(engine->FindObjectsOfType<Behaviour>(false), std::vector<Behaviour*>{&again});
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyOrder)
{
    auto& root = GameObject::Create("root");
    auto& first = GameObject::Create("first", &root.transform());
    auto& second = GameObject::Create("second", &root.transform());
    auto& inFirst = GameObject::Create("deep", &first.transform()).AddComponent<Recorder>("deep");
    second.AddComponent<Recorder>("second");
    // The search goes down one branch before it turns to the next sibling, so the component under
    // first wins over the one on second, although it lies deeper.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &inFirst);
    // The component found before is now inactive through its parent, so the search moves on to
    // second unless inactive objects are asked for.
    first.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), second.GetComponent<Recorder>());
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &inFirst);
    // The upward search begins at the object itself, so its own Transform is found before that of
    // a parent.
    EXPECT_EQ(inFirst.GetComponentInParent<Transform>(), &inFirst.transform());
}
} // namespace
