#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

// Work run on threads of its own whose answers come back on the main thread. A job never touches the director
// from its thread: the owner collects finished jobs on the main thread and posts their answers to the
// director's queue, so a job may safely outlive the director it was started under.
class BackgroundJobs {
public:
    // Runs on the job's thread; its result goes to the answer.
    using Work = std::function<bool()>;
    // Runs on the main thread, from the director's queue.
    using Answer = std::function<void(bool ok)>;

    BackgroundJobs() = default;
    // Waits for every job and posts the answers not yet posted.
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void start(Work work, Answer answer);
    // Main thread: posts the answers of the jobs that have finished.
    void postFinished();
    // Main thread: waits for every job, then posts every answer.
    void waitAll();
    size_t size() const { return jobs_.size(); }

private:
    struct Job {
        std::thread thread;
        std::atomic<bool> done{false};
        bool ok = false;
        Answer answer;
    };
    void post(bool waitForAll);

    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace engine
