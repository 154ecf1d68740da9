#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the whole run, so a search does not pay for starting them. Tasks get only
// copies of what they work on: the document stays with the thread that owns it.
namespace velmar {

class WorkerPool {
  public:
    // One worker fewer than the processor has cores: the calling thread works too.
    static WorkerPool& Shared();

    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    [[nodiscard]] int Workers() const { return static_cast<int>(threads_.size()); }
    // Runs the task on a worker some time later; never on the calling thread.
    void Post(std::function<void()> task);

  private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace velmar
