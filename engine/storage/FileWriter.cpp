/*
 * Queues whole-file writes and runs them one by one on a task thread, each Write posting one
 * WriteNext. Appends bypass the queue and are posted straight to that thread.
 */
#include "engine/storage/FileWriter.h"

#include <algorithm>

namespace engine {

void FileWriter::Write(std::filesystem::path path, std::vector<uint8_t> bytes, Done done, Files::Folders folders) {
    Write(std::move(path), Bytes([bytes = std::move(bytes)]() mutable { return std::optional(std::move(bytes)); }), std::move(done),
          folders);
}

void FileWriter::Write(std::filesystem::path path, Bytes bytes, Done done, Files::Folders folders) {
    {
        std::lock_guard lock(mutex_);
        // If no turn has run yet, writes of A, B and A again leave B, A queued with three turns
        // posted; the third finds the queue empty. The replaced job goes with its `done`, which is
        // not called.
        std::erase_if(queue_, [&](const Job& job) { return job.path == path; });
        queue_.push_back({std::move(path), std::move(bytes), std::move(done), folders});
    }
    // One turn a write asked for; a turn whose write was replaced finds the next one, or none.
    thread_.Post([this] { WriteNext(); });
}

void FileWriter::Append(std::filesystem::path path, std::function<std::string()> bytes,
                        std::function<void(const std::string& why)> failed) {
    thread_.Post([path = std::move(path), bytes = std::move(bytes), failed = std::move(failed)] {
        const std::string added = bytes();
        if (added.empty()) return;
        std::string why;
        if (!Files::TryAppend(path, added, why) && failed) failed(why);
    });
}

void FileWriter::Flush() { thread_.Flush(); }

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    return writer;
}

void FileWriter::WriteNext() {
    Job job;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        // Moved out under the lock but run after it, so callers of Write do not wait for the
        // encoding or the disk.
        job = std::move(queue_.front());
        queue_.pop_front();
    }
    const std::optional<std::vector<uint8_t>> bytes = job.bytes();
    const bool written = bytes && Files::WriteBinaryAtomic(job.path, *bytes, job.folders);
    if (job.done) job.done(written);
}

} // namespace engine
