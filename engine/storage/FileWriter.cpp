#include "engine/storage/FileWriter.h"

#include <algorithm>

namespace engine {

FileWriter::FileWriter() : thread_([this] { Run(); }) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::Write(std::filesystem::path path, std::vector<uint8_t> bytes, Done done, Files::Folders folders) {
    {
        std::lock_guard lock(mutex_);
        std::erase_if(queue_, [&](const Job& job) { return job.path == path; });
        queue_.push_back({std::move(path), std::move(bytes), std::move(done), folders});
    }
    wake_.notify_one();
}

void FileWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

FileWriter& FileWriter::Shared() {
    static FileWriter writer;
    return writer;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        const bool written = Files::WriteBinaryAtomic(job.path, job.bytes, job.folders);
        if (job.done) job.done(written);
        lock.lock();
        writing_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

} // namespace engine
