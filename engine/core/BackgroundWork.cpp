#include "engine/core/BackgroundWork.h"

#include "engine/core/Engine.h"

void SubmitForRoutine(Routine::Handle handle, std::function<void()> work)
{
    Engine& engine = Engine::Current();
    RoutineRecord& record = *handle.promise().record;
    engine.routines().Wait(record, RoutineWaitKind::External);
    MainThreadQueue& finished = engine.mainThreadQueue();
    engine.threadPool().Submit([&finished, id = record.id, work = std::move(work)] {
        work();
        finished.PostFinished(id);
    });
}
