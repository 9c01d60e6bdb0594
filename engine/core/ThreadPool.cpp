/*
 * Runs submitted work on threads that share one queue under one mutex. Submit appends and wakes a
 * worker; Work takes from the front and runs the item unlocked, so others can queue and take
 * meanwhile. The destructor raises the stop flag, wakes every worker and joins them.
 */
#include "engine/core/ThreadPool.h"

#include <algorithm>

// hardware_concurrency may answer 0 when the count is unknown.
ThreadPool::ThreadPool() : _size(std::max(1u, std::thread::hardware_concurrency())) {}

ThreadPool::~ThreadPool()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void ThreadPool::Submit(std::function<void()> work)
{
    {
        const std::lock_guard lock(_mutex);
        if (_threads.empty())
            for (unsigned i = 0; i < _size; ++i)
                _threads.emplace_back([this] { Work(); });
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void ThreadPool::Work()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping)
                return;
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        work();
    }
}
