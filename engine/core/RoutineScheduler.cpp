/*
 * Keeps one record per started coroutine and resumes it at the point in the frame that its wait
 * kind names. Resume runs a routine up to its next await, which writes the new wait into the
 * record through Wait or StartChild. A routine that ends wakes its parent, and one that is stopped
 * takes its children with it. A record whose handle is null is finished; it stays in the list
 * until Collect, so pointers to it hold during a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

RoutineRecord& RoutineScheduler::Create(Routine::Handle handle, Component* owner)
{
    auto record = std::make_unique<RoutineRecord>();
    record->id = _nextId++;
    record->handle = handle;
    record->owner = owner;
    // Sharing the life pointer lets a later pass see that the owner was deleted without touching
    // the owner itself.
    if (owner != nullptr)
        record->ownerLife = owner->life();
    // Must be set before the first resume, since awaitables find their record through the promise.
    handle.promise().record = record.get();
    _records.push_back(std::move(record));
    return *_records.back();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner)
{
    const Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    RoutineRecord& record = Create(handle, owner);
    // The id is returned even if the routine already ended in its first segment; Stop then finds
    // nothing to do.
    const std::uint64_t id = record.id;
    Resume(record);
    return {id};
}

bool RoutineScheduler::StartChild(Routine::Handle child, RoutineRecord& parent)
{
    RoutineRecord& record = Create(child, parent.owner);
    // Both links are set before the child runs, because it may end or await a child of its own at
    // once. The parent still counts as running here, so Finish leaves it alone and the return
    // value lets it go on.
    record.parent = &parent;
    parent.child = &record;
    parent.wait = RoutineWaitKind::Child;
    Resume(record);
    if (record.handle)
        return true;
    // The child ended within its first segment: the parent goes on without suspending.
    parent.child = nullptr;
    parent.wait = RoutineWaitKind::Running;
    return false;
}

void RoutineScheduler::Wait(RoutineRecord& record, RoutineWaitKind kind, double until,
                            std::function<bool()> condition)
{
    const TimeState& time = Time::state();
    record.wait = kind;
    record.until = until;
    record.condition = std::move(condition);
    // Remembers the frame in which the wait began, so that ResumeFrame can skip it until a later
    // one.
    record.frame = time.frameCount;
}

// Only sets a flag; the routine itself is resumed by ResumeFrame. An unknown id changes nothing.
void RoutineScheduler::MarkExternalDone(std::uint64_t id)
{
    for (const auto& record : _records)
        if (record->id == id)
            record->externalDone = true;
}

void RoutineScheduler::Resume(RoutineRecord& record)
{
    // Resuming a coroutine that is already executing is undefined behaviour, so a nested call
    // returns here.
    if (!record.handle || record.running)
        return;
    record.wait = RoutineWaitKind::Running;
    // Uses up the old signal, so the next external wait needs a new one.
    record.externalDone = false;
    record.running = true;
    record.handle.resume();
    record.running = false;
    // The routine was stopped during its own segment; its frame can be destroyed now that it is
    // suspended.
    if (record.stopRequested) {
        StopRecord(record);
        return;
    }
    if (record.handle.done())
        Finish(record);
}

void RoutineScheduler::Finish(RoutineRecord& record)
{
    // The final suspend keeps the finished frame alive, so it has to be destroyed by hand.
    record.handle.destroy();
    record.handle = {};
    RoutineRecord* parent = std::exchange(record.parent, nullptr);
    if (parent == nullptr || parent->child != &record)
        return;
    parent->child = nullptr;
    // A running parent is still inside StartChild and continues by itself.
    if (!parent->running && parent->handle)
        Resume(*parent);
}

void RoutineScheduler::StopRecord(RoutineRecord& record)
{
    // Innermost first: if A awaits B and B awaits C, stopping A destroys C, then B, then A.
    if (record.child != nullptr)
        StopRecord(*std::exchange(record.child, nullptr));
    // A frame must not be destroyed while it executes, so the stop is noted and Resume carries it
    // out.
    if (record.running) {
        record.stopRequested = true;
        return;
    }
    if (record.handle) {
        record.handle.destroy();
        record.handle = {};
    }
    if (record.parent != nullptr && record.parent->child == &record)
        record.parent->child = nullptr;
    record.parent = nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    for (const auto& record : _records)
        if (record->id == handle.id && record->handle)
            StopRecord(*record);
}

void RoutineScheduler::StopOwnedBy(const Component* owner)
{
    if (owner == nullptr)
        return;
    for (const auto& record : _records)
        if (record->owner == owner && record->handle)
            StopRecord(*record);
}

void RoutineScheduler::StopAll()
{
    for (const auto& record : _records)
        if (record->handle)
            StopRecord(*record);
    // A routine that calls this from its own body keeps its record until it suspends and a later
    // Collect runs.
    Collect();
}

// Frees the records themselves, so it runs after a loop over them and not inside one.
void RoutineScheduler::Collect()
{
    _records.erase(std::remove_if(_records.begin(), _records.end(), [](const auto& r) { return !r->handle; }),
                   _records.end());
}

template <typename Due>
void RoutineScheduler::ResumeWhere(Due due)
{
    // Resumed routines may start others and grow the list, which would invalidate its iterators.
    // The copied pointers stay good because records live on the heap; new routines wait for the
    // next pass.
    std::vector<RoutineRecord*> snapshot;
    snapshot.reserve(_records.size());
    for (const auto& record : _records)
        snapshot.push_back(record.get());
    for (RoutineRecord* record : snapshot) {
        // An earlier routine in this pass may have stopped this one.
        if (!record->handle || record->running)
            continue;
        // The owner has been deleted, so its routine ends instead of running on without it.
        if (record->owner != nullptr && !*record->ownerLife) {
            StopRecord(*record);
            continue;
        }
        if (due(*record))
            Resume(*record);
    }
    Collect();
}

void RoutineScheduler::ResumeFrame()
{
    const TimeState& time = Time::state();
    ResumeWhere([&](RoutineRecord& r) {
        // Checked before the frame test: an external wait depends on its flag alone.
        if (r.wait == RoutineWaitKind::External)
            return r.externalDone;
        // A wait that began in frame 7 is first considered in frame 8, so even a wait of zero
        // seconds gives up the rest of the frame.
        if (r.frame >= time.frameCount)
            return false;
        switch (r.wait) {
        case RoutineWaitKind::NextFrame:
            return true;
        case RoutineWaitKind::GameSeconds:
            return time.time >= r.until;
        case RoutineWaitKind::RealSeconds:
            return time.realtimeSinceStartup >= r.until;
        case RoutineWaitKind::Until:
            return r.condition && r.condition();
        // Fixed-step and end-of-frame waits have their own passes, and a parent is woken by its
        // child's end.
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeFixedStep()
{
    // There is no frame test, so a routine can resume in several fixed steps of one frame, once
    // per pass.
    ResumeWhere([](RoutineRecord& r) { return r.wait == RoutineWaitKind::FixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    ResumeWhere([](RoutineRecord& r) { return r.wait == RoutineWaitKind::EndOfFrame; });
}
