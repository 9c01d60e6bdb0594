/*
 * Runs the game frame by frame and takes components through waking, enabling, starting, updating
 * and destruction. Step fixes the order within a frame: a requested scene load, the fixed steps,
 * input, updates, routines, late updates, drawing, then the queued destroys. Registration,
 * activation changes and the end of a construction all lead to RefreshComponent, which compares a
 * component's flags with its object's state and queues a first Start for FlushStarts.
 * RequestDestroy merely queues, while scene loads and Shutdown tear objects down at once.
 * Component callbacks, start-up hooks and scene builders run through SafeCall, so a standard
 * exception from one is logged and the rest go on.
 */
#include "engine/core/Engine.h"

#include "engine/core/Debug.h"
#include "engine/core/RunState.h"
#include "engine/core/Template.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
{
    // Throwing here leaves the running engine in place: the destructor does not run for an object
    // whose constructor threw, so g_current is not cleared.
    if (g_current != nullptr)
        throw std::logic_error("only one engine may exist at a time");
    g_current = this;
    _layerNames[0] = "Default";
    _layerNames[1] = "TransparentFX";
    _layerNames[2] = "Ignore Raycast";
    _layerNames[4] = "Water";
    _layerNames[5] = "UI";
}

Engine::~Engine()
{
    _threadPool.reset();
    RunState::Reset(RunState::Phase::BeforeObjectsGo);
    // g_current still points here, so OnDisable and OnDestroy can call Current() during the
    // teardown.
    Shutdown();
    _routines.StopAll();
    _systems.clear();
    g_current = nullptr;
    RunState::Reset(RunState::Phase::AfterObjectsGo);
}

Engine& Engine::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent()
{
    return g_current != nullptr;
}

// Catches what derives from std::exception; a value of another type passes through to the caller.
void Engine::SafeCall(const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void Engine::AddStartupHook(std::string name, StartupHook hook)
{
    _startupHooks.emplace_back(std::move(name), std::move(hook));
}

void Engine::Boot()
{
    // A hook that throws is logged and the later hooks still run.
    for (const auto& [name, hook] : _startupHooks)
        SafeCall(hook);
    RequestSceneLoad(0);
}

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder)
{
    // Registering the same index again replaces the earlier scene.
    _scenes[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void Engine::RequestSceneLoad(int buildIndex)
{
    if (_scenes.find(buildIndex) == _scenes.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // There is one slot, so the last valid request before the next Step wins: asking for 2 and
    // then 3 loads 3. A rejected index leaves an earlier request standing.
    _requestedScene = buildIndex;
}

const std::string& Engine::activeSceneName() const
{
    // Static, so the returned reference stays valid after the call when no registered scene is
    // active.
    static const std::string none;
    const auto it = _scenes.find(_activeSceneIndex);
    return it == _scenes.end() ? none : it->second.name;
}

void Engine::RegisterTemplate(std::string path, std::shared_ptr<const Template> object)
{
    _templates[std::move(path)] = std::move(object);
}

const Template* Engine::FindTemplate(const std::string& path) const
{
    const auto it = _templates.find(path);
    return it == _templates.end() ? nullptr : it->second.get();
}

void Engine::Step(float frameSeconds)
{
    // Written as a negated comparison so that NaN, which fails every ordering test, becomes zero
    // along with negative values.
    if (!(frameSeconds >= 0.0f))
        frameSeconds = 0.0f;
    ++_time.frameCount;
    _time.unscaledDeltaTime = frameSeconds;
    _time.unscaledTime += frameSeconds;
    _time.realtimeSinceStartup += frameSeconds;
    // The clamp comes before the scale: with a maximum of 0.1 and a scale of 0.5, a frame of 0.4
    // seconds advances game time by 0.05. The unscaled clocks above take the full 0.4.
    _time.deltaTime = std::min(frameSeconds, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;

    // Loading comes first, so the new scene's objects are started and updated within this same
    // frame.
    LoadPendingScene();
    FlushStarts();

    _fixedAccumulator += _time.deltaTime;
    // Time left over carries to the next frame. With a step of 0.25, 0.125 carried over and a
    // delta of 0.5, two steps run and 0.125 remains. A time scale of zero adds nothing.
    // fixedDeltaTime must be above zero for the loop to end.
    while (_fixedAccumulator >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedTimeStep = true;
        // Repeated in each step because the previous one may have enabled components, whose Start
        // must come before their first FixedUpdate.
        FlushStarts();
        ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
        _routines.ResumeFixedStep();
        ForEachSystem([&](EngineSystem& system) { system.FixedStep(_time.fixedDeltaTime); });
        ++_time.fixedStepCount;
        _time.inFixedTimeStep = false;
    }

    ForEachSystem([&](EngineSystem& system) { system.SampleInput(); });
    ForEachSystem([&](EngineSystem& system) { system.DispatchPointer(); });

    FlushStarts();
    ForEachLiveComponent([](Component& c) { c.Update(); });
    // Finished work is reported before ResumeFrame, so the scheduler knows of it when it resumes
    // this frame's routines.
    for (const std::uint64_t id : _mainThreadQueue.TakeFinished())
        _routines.MarkExternalDone(id);
    _routines.ResumeFrame();

    ForEachSystem([&](EngineSystem& system) { system.AdvanceTweens(); });
    ForEachSystem([&](EngineSystem& system) { system.AdvanceEffects(); });
    ForEachSystem([&](EngineSystem& system) { system.AdvanceAnimators(); });

    FlushStarts();
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });

    ForEachSystem([&](EngineSystem& system) { system.Render(); });

    // Queued objects stay allocated through the whole frame, drawing included, so pointers taken
    // during the updates hold until here.
    ProcessDestroys();
    _routines.ResumeEndOfFrame();
}

template <typename Call>
void Engine::ForEachLiveComponent(Call call)
{
    // The copy keeps the loop valid when a callback adds a component, which then waits for the
    // next pass. The flags are read at each visit, so a component disabled by an earlier callback
    // is skipped.
    const std::vector<Component*> snapshot = _components;
    for (Component* component : snapshot) {
        if (component->_enabledNotified && component->_started)
            SafeCall([&] { call(*component); });
    }
}

template <typename Call>
void Engine::ForEachEnabledComponent(Call call)
{
    const std::vector<Component*> snapshot = _components;
    for (Component* component : snapshot) {
        if (component->_enabledNotified)
            SafeCall([&] { call(*component); });
    }
}

// By index: a system may install another one (first use) while it runs.
template <typename Call>
void Engine::ForEachSystem(Call call)
{
    for (size_t i = 0; i < _systems.size(); ++i)
        call(*_systems[i]);
}

void Engine::FlushStarts()
{
    // A Start may enable further components; they land in the emptied member queue and the outer
    // loop starts them in the same flush.
    while (!_startQueue.empty()) {
        const std::vector<Ref<Component>> queue = std::move(_startQueue);
        _startQueue.clear();
        for (const auto& ref : queue) {
            Component* component = ref.get();
            if (component == nullptr)
                continue;
            component->_startQueued = false;
            // A component disabled before its turn leaves the queue without a Start. Since
            // _startQueued is now clear, enabling it later queues it again.
            if (!component->_enabledNotified || component->_started)
                continue;
            // Set before the call, so a Start that throws is not run a second time.
            component->_started = true;
            SafeCall([&] { component->Start(); });
        }
    }
}

// Sends the callbacks even when the value is unchanged. A pause set here lasts until the next
// focus or minimise call, where UpdatePause works the state out afresh: SetPaused(true) followed
// by SetFocused(true) on a visible window resumes play.
void Engine::SetPaused(bool paused)
{
    _application.paused = paused;
    ForEachEnabledComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused)
{
    _application.focused = focused;
    UpdatePause();
}

void Engine::SetMinimised(bool minimised)
{
    _application.minimised = minimised;
    UpdatePause();
}

void Engine::UpdatePause()
{
    const bool paused = _application.minimised || !_application.focused;
    if (paused != _application.paused)
        SetPaused(paused);
}

void Engine::Shutdown()
{
    ForEachEnabledComponent([](Component& c) { c.OnApplicationQuit(); });
    // Bounded: a destroy callback that keeps creating objects cannot hold the shutdown forever.
    for (int pass = 0; pass < 8 && !_objects.empty(); ++pass) {
        // Roots are enough, because destroying one takes its whole subtree. They are gathered
        // first since each destruction changes _objects.
        std::vector<GameObject*> roots;
        for (const auto& object : _objects)
            if (object->transform().parent() == nullptr)
                roots.push_back(object.get());
        for (GameObject* root : roots)
            DestroyGameObjectNow(*root);
    }
    _startQueue.clear();
    _destroyQueue.clear();
}

void Engine::BeginConstruction()
{
    ++_constructionDepth;
}

void Engine::EndConstruction()
{
    // Nested constructions just count down: going from 2 to 1 returns here, and 1 to 0 wakes the
    // batch. A call without a matching begin is ignored.
    if (_constructionDepth == 0 || --_constructionDepth > 0)
        return;
    // Moved out so that an Awake which builds objects in a construction of its own fills a fresh
    // list.
    const auto pending = std::move(_pendingActivation);
    _pendingActivation.clear();
    // The mark is lifted from the whole batch before any Awake runs, so an Awake that activates
    // another object of the batch takes effect at once.
    for (const auto& ref : pending) {
        GameObject* object = ref.get();
        if (object == nullptr)
            continue;
        object->_constructing = false;
    }
    for (const auto& ref : pending) {
        GameObject* object = ref.get();
        if (object == nullptr)
            continue;
        // Iterates over a copy because Awake may add components to this object.
        for (const auto& component : std::vector<Component*>(object->componentPointers()))
            RefreshComponent(*component);
    }
}

void Engine::RegisterObject(std::unique_ptr<GameObject> object)
{
    if (_constructionDepth > 0) {
        object->_constructing = true;
        _pendingActivation.emplace_back(object.get());
    }
    _objects.push_back(std::move(object));
}

void Engine::RegisterComponent(Component& component)
{
    _components.push_back(&component);
    ++_componentsVersion;
    // Outside a construction, on an active object, Awake and OnEnable run before this call
    // returns.
    RefreshComponent(component);
}

void Engine::RefreshHierarchy(GameObject& root)
{
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree)
        for (Component* component : object->componentPointers())
            RefreshComponent(*component);
}

// Brings one component in line with its object. _enabledNotified records the last callback sent,
// so a repeated call with nothing changed sends none.
void Engine::RefreshComponent(Component& component)
{
    GameObject& object = component.gameObject();
    if (object._constructing)
        return;
    if (!object.activeInHierarchy()) {
        if (component._enabledNotified) {
            component._enabledNotified = false;
            SafeCall([&] { component.OnDisable(); });
        }
        // Routines stop when the object goes inactive; disabling just the component, further down,
        // leaves them running.
        _routines.StopOwnedBy(&component);
        return;
    }
    if (!component._awoken) {
        // Set before the call, so a refresh triggered from inside Awake does not wake the
        // component twice.
        component._awoken = true;
        SafeCall([&] { component.Awake(); });
        // Awake may have deactivated the object, or a nested refresh may already have sent
        // OnEnable; either way nothing is left to do.
        if (!object.activeInHierarchy() || component._enabledNotified)
            return;
    }
    const bool enabled = component.IsEnabledSelf();
    if (enabled && !component._enabledNotified) {
        component._enabledNotified = true;
        // Disabling and enabling again before the flush does not queue a second Start.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _startQueue.emplace_back(&component);
        }
        SafeCall([&] { component.OnEnable(); });
    } else if (!enabled && component._enabledNotified) {
        component._enabledNotified = false;
        SafeCall([&] { component.OnDisable(); });
    }
}

void Engine::RequestDestroy(Object& object, float delaySeconds)
{
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Debug::LogError(
            "Destroying the transform component is not permitted. Destroy the game object instead.");
        return;
    }
    // Due in scaled game time: at time 10 a delay of 2.5 gives 12.5, and a time scale of zero
    // holds it back. Without a delay the object is marked at once; with one it stays unmarked
    // until its teardown.
    const double due = _time.time + std::max(0.0f, delaySeconds);
    if (delaySeconds <= 0.0f)
        object._destroyRequested = true;
    _destroyQueue.push_back({Ref<Object>(object), due});
}

void Engine::ProcessDestroys()
{
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& entry : _destroyQueue) {
        if (entry.dueTime <= _time.time)
            due.push_back(std::move(entry));
        else
            later.push_back(std::move(entry));
    }
    // The queue is settled before any teardown, so a destroy requested from a callback below is
    // added to it and waits for the next frame.
    _destroyQueue = std::move(later);
    for (const auto& entry : due)
        if (Object* object = entry.object.get())
            DestroyNow(*object);
}

void Engine::DestroyNow(Object& object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*component);
}

// Lists each parent before its descendants; DestroyGameObjectNow relies on that order when it
// walks the list backwards.
void Engine::CollectSubtree(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        CollectSubtree(child->gameObject(), out);
}

// Two passes, so every OnDisable comes before the first OnDestroy. A component that never awoke
// gets no OnDestroy.
void Engine::DisableAndDestroyCallbacks(const std::vector<Component*>& components)
{
    for (Component* component : components) {
        component->_destroyRequested = true;
        if (component->_enabledNotified) {
            component->_enabledNotified = false;
            SafeCall([&] { component->OnDisable(); });
        }
        _routines.StopOwnedBy(component);
    }
    for (Component* component : components)
        if (component->_awoken)
            SafeCall([&] { component->OnDestroy(); });
}

void Engine::DestroyGameObjectNow(GameObject& root)
{
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Component*> components;
    for (GameObject* object : subtree) {
        object->_destroyRequested = true;
        for (Component* component : object->componentPointers())
            components.push_back(component);
    }
    DisableAndDestroyCallbacks(components);

    // A callback above may have destroyed part of the tree already; collect what is left.
    subtree.clear();
    // Compares addresses without touching root, which a callback may have deleted.
    if (std::none_of(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == &root; }))
        return;
    CollectSubtree(root, subtree);
    const std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    std::unordered_set<Component*> doomedComponents;
    for (GameObject* object : subtree) {
        doomedComponents.insert(&object->transform());
        for (Component* component : object->componentPointers())
            doomedComponents.insert(component);
    }
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [&](Component* c) { return doomedComponents.count(c) > 0; }),
                      _components.end());
    // Makes FindObjectsOfType rebuild its cached lists, which hold raw pointers to the components
    // about to go.
    ++_componentsVersion;
    root.transform().SetParent(nullptr, false);
    // Ownership moves out of _objects first, so the registry is already free of the doomed objects
    // when their destructors run.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned;
    for (auto& object : _objects)
        if (doomed.count(object.get()) > 0)
            owned.emplace(object.get(), std::move(object));
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    // Children before parents (the pre-order list backwards), so each transform leaves a living parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        owned.erase(*it);
}

void Engine::DestroyComponentNow(Component& component)
{
    DisableAndDestroyCallbacks({&component});
    // Taken off the per-frame list before the object gives the component up, so the list keeps no
    // pointer to it.
    _components.erase(std::remove(_components.begin(), _components.end(), &component), _components.end());
    ++_componentsVersion;
    component.gameObject().RemoveComponent(component);
}

void Engine::LoadPendingScene()
{
    if (_requestedScene < 0)
        return;
    // The slot is emptied before any callback runs, so a destroy callback or the builder can
    // request another scene for the next Step.
    const int index = std::exchange(_requestedScene, -1);
    ForEachSystem([&](EngineSystem& system) { system.SceneUnloading(); });
    std::vector<GameObject*> roots;
    // Persistence counts at the root: a persistent root keeps its whole subtree, while a child
    // goes with its root whatever its own setting.
    for (const auto& object : _objects)
        if (object->transform().parent() == nullptr && !object->isPersistent())
            roots.push_back(object.get());
    for (GameObject* root : roots)
        DestroyGameObjectNow(*root);

    _activeSceneIndex = index;
    // Reloading the same scene also gives a new id; the first load takes 2.
    _currentSceneId = _nextSceneId++;
    BeginConstruction();
    // SafeCall logs a builder's standard exception, so EndConstruction still runs and the objects
    // built so far wake up.
    SafeCall(_scenes[index].builder);
    EndConstruction();
}
