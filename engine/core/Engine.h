#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Component;
class GameObject;
class Template;

// State the application keeps for one run: folders, frame rate, quit and pause.
struct ApplicationState
{
    std::string dataPath = ".";
    std::string persistentDataPath = ".";
    int targetFrameRate = -1;
    bool quitRequested = false;
    // Paused while unfocused or minimised, or when set directly.
    bool paused = false;
    bool focused = true;
    bool minimised = false;
    bool isMobilePlatform = false;
    std::vector<std::string> openedUrls;
};

// One running game: the object registry, the frame loop, scenes, clocks and services. Exactly one
// engine exists at a time; the static facades (Time, SceneManager, ...) read the current one. When
// it is destroyed it resets the run's state (RunState) around the destruction of its objects.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs the start-up hooks, then asks for scene 0, which loads in the first Step.
    void Boot();
    void Step(float frameSeconds);
    // Sends the quit callbacks and destroys every object (their OnDisable and OnDestroy run).
    void Shutdown();
    void SetPaused(bool paused);
    // The application's focus, and whether its window is minimised or hidden: it is paused while
    // either holds, and the pause callbacks run once for each change of that.
    void SetFocused(bool focused);
    void SetMinimised(bool minimised);

    using StartupHook = std::function<void()>;
    void AddStartupHook(std::string name, StartupHook hook);

    using SceneBuilder = std::function<void()>;
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void RequestSceneLoad(int buildIndex);
    int activeSceneIndex() const { return _activeSceneIndex; }
    const std::string& activeSceneName() const;

    void RegisterTemplate(std::string path, std::shared_ptr<const Template> object);
    const Template* FindTemplate(const std::string& path) const;

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        _systems.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const
    {
        for (const auto& system : _systems)
            if (auto* typed = dynamic_cast<T*>(system.get()))
                return typed;
        return nullptr;
    }

    TimeState& timeState() { return _time; }
    ApplicationState& application() { return _application; }
    RoutineScheduler& routines() { return _routines; }
    ThreadPool& threadPool() { return *_threadPool; }
    MainThreadQueue& mainThreadQueue() { return _mainThreadQueue; }
    std::array<std::string, 32>& layerNames() { return _layerNames; }

    // Objects built inside a construction wake up together when the outermost one ends, so the
    // builder can wire references before any Awake runs.
    void BeginConstruction();
    void EndConstruction();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive) const;

    // Runs a callback; an exception escaping it is logged and play goes on.
    static void SafeCall(const std::function<void()>& callback);

    // Engine-internal bookkeeping, used by GameObject, Component and Object.
    void RegisterObject(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component& component);
    void RefreshComponent(Component& component);
    void RefreshHierarchy(GameObject& root);
    void RequestDestroy(Object& object, float delaySeconds);
    bool isConstructing() const { return _constructionDepth > 0; }
    // Grows whenever a component comes or goes.
    std::uint64_t componentsVersion() const { return _componentsVersion; }
    int currentSceneId() const { return _currentSceneId; }

private:
    struct SceneEntry
    {
        std::string name;
        SceneBuilder builder;
    };
    struct TypedComponents
    {
        std::uint64_t version = ~std::uint64_t{0};
        // Each component with its object, in the order of the objects' creation; the pointer is the
        // component as the type asked for.
        std::vector<std::pair<GameObject*, void*>> entries;
    };
    struct PendingDestroy
    {
        Ref<Object> object;
        double dueTime;
    };

    void LoadPendingScene();
    void UpdatePause();
    void FlushStarts();
    // Started components that are active and enabled (the per-frame calls).
    template <typename Call>
    void ForEachLiveComponent(Call call);
    template <typename Call>
    void ForEachSystem(Call call);
    // Active and enabled, started or not (application pause and quit).
    template <typename Call>
    void ForEachEnabledComponent(Call call);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void DisableAndDestroyCallbacks(const std::vector<Component*>& components);

    TimeState _time;
    ApplicationState _application;
    RoutineScheduler _routines;
    MainThreadQueue _mainThreadQueue;
    // Joined first when the engine goes, before anything its workers post to.
    std::unique_ptr<ThreadPool> _threadPool = std::make_unique<ThreadPool>();
    std::array<std::string, 32> _layerNames;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<std::pair<std::string, StartupHook>> _startupHooks;
    std::map<int, SceneEntry> _scenes;
    std::map<std::string, std::shared_ptr<const Template>> _templates;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // Changes whenever a component comes or goes.
    std::uint64_t _componentsVersion = 0;
    mutable std::unordered_map<std::type_index, TypedComponents> _componentsByType;
    std::vector<Ref<Component>> _startQueue;
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<Ref<GameObject>> _pendingActivation;
    double _fixedAccumulator = 0.0;
    int _constructionDepth = 0;
    int _requestedScene = -1;
    int _activeSceneIndex = -1;
    int _currentSceneId = 1;
    int _nextSceneId = 2;
};

#include "engine/core/GameObject.h"

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const
{
    // The components of a type are looked up once per change of the component set: systems ask for
    // theirs every frame, and a cast over every component each time would cost more than their work.
    TypedComponents& typed = _componentsByType[std::type_index(typeid(T))];
    if (typed.version != _componentsVersion) {
        typed.entries.clear();
        for (const auto& object : _objects)
            for (const auto& component : object->components())
                if (T* found = dynamic_cast<T*>(component.get()))
                    typed.entries.push_back({object.get(), found});
        typed.version = _componentsVersion;
    }
    std::vector<T*> out;
    out.reserve(typed.entries.size());
    for (const auto& [object, found] : typed.entries)
        if (includeInactive || object->activeInHierarchy())
            out.push_back(static_cast<T*>(found));
    return out;
}
