/*
 * Runs jobs on a fixed set of threads fed from an urgent and a later queue, both guarded by mutex_
 * along with closing_. Adding a job wakes one thread, which takes the oldest urgent job first and
 * runs it with the lock released.
 */
#include "platform/backend/sdl/WorkerPool.h"

#include <algorithm>

namespace eng {

unsigned WorkerPool::threadsAvailable(unsigned most) {
#ifdef __EMSCRIPTEN__
    return 0; // the page's build has no threads
#endif
    // hardware_concurrency may give 0 when it cannot tell, hence the floor of 1; a `most` of 0
    // also counts as 1.
    return std::clamp(std::thread::hardware_concurrency(), 1u, std::max(most, 1u));
}

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so a thread between testing the flag and sleeping cannot miss the
        // wake.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::add(std::function<void()> job, bool urgent) {
    if (threads_.empty()) return job();
    {
        std::lock_guard lock(mutex_);
        (urgent ? urgent_ : later_).push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return closing_ || !urgent_.empty() || !later_.empty(); });
            auto& queue = !urgent_.empty() ? urgent_ : later_;
            if (queue.empty()) return; // closing, with nothing left to do
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
    }
}

} // namespace eng
