/*
 * Keeps a fixed set of threads that take posted tasks from one shared queue under one mutex and
 * run each outside the lock. Destruction sets the stop flag, wakes every thread and joins them
 * all.
 */
#include "analysis/WorkerPool.h"

#include <algorithm>

namespace velmar {

WorkerPool& WorkerPool::Shared() {
    // With one core, or a core count the platform cannot tell (0), the shared pool has no workers.
    static WorkerPool pool(std::max(0, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    return pool;
}

WorkerPool::WorkerPool(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace velmar
