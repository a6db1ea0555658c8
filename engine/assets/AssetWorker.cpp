/*
 * Runs file jobs one at a time on a background thread that is started by the first job. Jobs pass
 * from queue_ through RunJob to finished_, where the main thread collects them. One mutex guards
 * both lists, the flags and each job's results, and is let go while a file is read and decoded.
 * wake_ tells the thread of work, and progress_ tells waiters that a job has ended or the worker
 * is stopping.
 */
#include "engine/assets/AssetWorker.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

AssetWorker::~AssetWorker() { Stop(); }

void AssetWorker::Enqueue(std::shared_ptr<AssetJob> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread(&AssetWorker::Run, this);
        } catch (const std::system_error& e) {
            // No thread to be had: do the work here; it still completes at the next frame start.
            auto inHand = std::move(queue_.back());
            queue_.pop_back();
            Log::Warning(Format("No asset loader thread ({0}); loading {1} on the main thread", e.what(),
                                inHand->path.string()));
            RunJob(lock, std::move(inHand));
            return;
        }
    }
    wake_.notify_one();
}

void AssetWorker::TakeFinished(std::vector<std::shared_ptr<AssetJob>>& done) {
    done.clear();
    std::lock_guard lock(mutex_);
    done.swap(finished_);
}

void AssetWorker::WaitFor(AssetJob& job) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const auto& each) { return each.get() == &job; });
    // Moves the job to the front and keeps the others in order: waiting for C in A, B, C gives C,
    // A, B. A job already being run is not in the queue and is simply waited for.
    if (queued != queue_.end() && queued != queue_.begin()) std::rotate(queue_.begin(), queued, queued + 1);
    progress_.wait(lock, [&] { return job.done || stopping_; });
}

void AssetWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the job in hand has already been taken off it.
    progress_.wait(lock, [&] { return (queue_.empty() && !busy_) || stopping_; });
}

void AssetWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a thread about to sleep cannot miss it. Queued jobs are
        // dropped, while one already being processed runs to its end before the join returns.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    progress_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AssetWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        RunJob(lock, std::move(job));
    }
}

// Expects the lock held and returns with it held, but releases it during the work so that the main
// thread can queue and collect meanwhile.
void AssetWorker::RunJob(std::unique_lock<std::mutex>& lock, std::shared_ptr<AssetJob> job) {
    busy_ = true;
    lock.unlock();
    std::shared_ptr<void> asset;
    std::string error;
    Process(*job, asset, error);
    lock.lock();
    // The results, the done flag and the move to finished_ happen under one lock, so whoever sees
    // the job done or the worker idle also finds its results in place.
    job->asset = std::move(asset);
    job->error = std::move(error);
    job->done = true;
    finished_.push_back(std::move(job));
    busy_ = false;
    progress_.notify_all();
}

// Turns every failure into error text with no asset, since an exception leaving the loader thread
// would end the process.
void AssetWorker::Process(AssetJob& job, std::shared_ptr<void>& asset, std::string& error) {
    Files::Problem problem;
    auto text = Files::TryReadText(job.path, job.maxBytes, problem);
    if (!text) {
        error = problem.reason;
        return;
    }
    try {
        std::vector<uint8_t> bytes(text->begin(), text->end());
        // Frees the text before decoding, so that a large file is not held twice while the decoder
        // works.
        text.reset();
        asset = job.decode(bytes, job.name);
        if (!asset) error = Format("cannot decode {0}: the decoder gave nothing", job.path.string());
    } catch (const std::exception& e) {
        error = Format("cannot decode {0}: {1}", job.path.string(), e.what());
    } catch (...) {
        error = Format("cannot decode {0}: unknown error", job.path.string());
    }
}

} // namespace engine
