#pragma once
#include "platform/backend/sdl/WorkerPool.h"

#include <functional>
#include <thread>

namespace eng {

// Work on a thread of its own, joined by join() or at the end; done at once where there are no
// threads.
class Alongside {
  public:
    Alongside() = default;
    explicit Alongside(const std::function<void()>& work) {
        if (!work) return;
        if (WorkerPool::threadsAvailable(1) == 0)
            work();
        else
            thread_ = std::thread(work);
    }
    Alongside(Alongside&&) = default;
    Alongside& operator=(Alongside&& other) {
        join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~Alongside() { join(); }
    void join() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

} // namespace eng
