#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetLoaders.h"

namespace engine {

// The file work of one load. The first fields are set before it is queued and only read
// afterwards; the outcome is written by the worker and read once `done` (under its lock).
struct AssetJob {
    std::filesystem::path path;
    std::string name;
    size_t maxBytes = 0;
    AssetLoader::Decode decode;

    bool done = false;
    std::shared_ptr<void> asset;
    std::string error;
};

// One loader thread that reads and decodes files in the order they were queued. It starts with
// the first job; Stop (or destruction) lets the job in hand finish, drops the rest and joins.
class AssetWorker {
public:
    AssetWorker() = default;
    ~AssetWorker();
    AssetWorker(const AssetWorker&) = delete;
    AssetWorker& operator=(const AssetWorker&) = delete;

    void Enqueue(std::shared_ptr<AssetJob> job);
    // Moves the jobs done since the last call into `done` (cleared first), in the order they
    // finished.
    void TakeFinished(std::vector<std::shared_ptr<AssetJob>>& done);
    // Blocks until `job` is done, moving it to the front of the queue if it has not started.
    void WaitFor(AssetJob& job);
    // Blocks until every queued job is done.
    void WaitUntilIdle();
    void Stop();

private:
    void Run();
    // Called and returns with the lock held; works with it released.
    void RunJob(std::unique_lock<std::mutex>& lock, std::shared_ptr<AssetJob> job);
    static void Process(AssetJob& job, std::shared_ptr<void>& asset, std::string& error);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    std::deque<std::shared_ptr<AssetJob>> queue_;
    std::vector<std::shared_ptr<AssetJob>> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
