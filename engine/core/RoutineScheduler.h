#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Component;

enum class RoutineWaitKind
{
    Running,
    NextFrame,
    GameSeconds,
    RealSeconds,
    FixedStep,
    EndOfFrame,
    Until,
    Child,
    External,
};

// One started routine and what it waits for.
class RoutineRecord
{
public:
    std::uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<Object*> ownerLife;
    RoutineWaitKind wait = RoutineWaitKind::Running;
    double until = 0.0;
    unsigned long long frame = 0;
    std::function<bool()> condition;
    RoutineRecord* parent = nullptr;
    RoutineRecord* child = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool externalDone = false;
};

// Runs the routines of one engine in the frame order's resume points.
class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();

    // Called from the awaitables while a routine suspends.
    void Wait(RoutineRecord& record, RoutineWaitKind kind, double until = 0.0,
              std::function<bool()> condition = {});
    bool StartChild(Routine::Handle child, RoutineRecord& parent);
    // For awaits completed from outside (background work): resumes at the next frame's update.
    void MarkExternalDone(std::uint64_t id);

    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    size_t runningCount() const { return _records.size(); }

private:
    RoutineRecord& Create(Routine::Handle handle, Component* owner);
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void StopRecord(RoutineRecord& record);
    void Collect();
    template <typename Due>
    void ResumeWhere(Due due);

    std::vector<std::unique_ptr<RoutineRecord>> _records;
    std::uint64_t _nextId = 1;
};
