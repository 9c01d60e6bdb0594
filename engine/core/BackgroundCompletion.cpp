/*
 * Settles the race between a worker that finishes and a routine that starts to wait, with one
 * mutex over the done flag and the waiter.
 */
#include "engine/core/BackgroundCompletion.h"

#include "engine/core/Engine.h"

void BackgroundCompletion::Finish()
{
    const std::lock_guard lock(_mutex);
    _done = true;
    if (_waiter != 0)
        _finished.PostFinished(_waiter);
}

bool BackgroundCompletion::Await(Routine::Handle handle)
{
    const std::lock_guard lock(_mutex);
    if (_done)
        return false;
    RoutineRecord& record = *handle.promise().record;
    // Registered under the lock, so Finish finds either no waiter yet or one already marked as
    // waiting.
    Engine::Current().routines().Wait(record, RoutineWaitKind::External);
    _waiter = record.id;
    return true;
}
