#include "platform/render/BackgroundJobs.h"

#include <system_error>

#include "platform/runtime/Director.h"

namespace engine {

BackgroundJobs::~BackgroundJobs() { waitAll(); }

void BackgroundJobs::start(Work work, Answer answer) {
    auto job = std::make_unique<Job>();
    job->answer = std::move(answer);
    Job* raw = job.get();
    jobs_.push_back(std::move(job));
    try {
        raw->thread = std::thread([raw, work = std::move(work)] {
            raw->ok = work();
            raw->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the job fails and answers like any other.
        raw->done.store(true, std::memory_order_release);
    }
}

void BackgroundJobs::postFinished() { post(false); }

void BackgroundJobs::waitAll() { post(true); }

void BackgroundJobs::post(bool waitForAll) {
    std::vector<std::unique_ptr<Job>> kept;
    for (auto& job : jobs_) {
        if (!waitForAll && !job->done.load(std::memory_order_acquire)) {
            kept.push_back(std::move(job));
            continue;
        }
        if (job->thread.joinable()) job->thread.join();
        // Without a director nobody would run the answer; it goes with the job.
        if (job->answer && Director::exists())
            Director::getInstance()->performFunctionInMainThread([answer = std::move(job->answer), ok = job->ok] { answer(ok); });
    }
    jobs_.swap(kept);
}

}  // namespace engine
