/*
 * Lets the template header reach the current engine's thread pool and main-thread queue through
 * two plain functions.
 */
#include "engine/core/BackgroundWork.h"

#include "engine/core/Engine.h"

void SubmitToThreadPool(std::function<void()> work)
{
    Engine::Current().threadPool().Submit(std::move(work));
}

MainThreadQueue& FinishedWorkQueue()
{
    return Engine::Current().mainThreadQueue();
}
