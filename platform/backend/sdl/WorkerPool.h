#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads that run jobs, urgent ones before the rest. With no threads (a build without them)
// a job runs at once, in the thread that hands it in. Closing waits for every job handed in.
class WorkerPool {
  public:
    // The threads this machine can use: one a core, at most `most`; none where there are no threads.
    static unsigned threadsAvailable(unsigned most);

    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class Job> auto run(Job job, bool urgent) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto done = task->get_future();
        add([task] { (*task)(); }, urgent);
        return done;
    }

  private:
    void add(std::function<void()> job, bool urgent);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> urgent_, later_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

} // namespace eng
