#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/storage/Files.h"

namespace engine {

// Writes files atomically on a thread of its own, so that a save costs the frame no disk time.
// Writes land in the order they were asked for; a newer write of a path still waiting replaces
// the older one and takes its turn at the back, so a file that names another never lands before
// it. A failed write is logged.
class FileWriter {
public:
    // Told on the writer's thread whether the file was written.
    using Done = std::function<void(bool written)>;

    FileWriter();
    // Writes what was asked first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::filesystem::path path, std::vector<uint8_t> bytes, Done done = {},
               Files::Folders folders = Files::Folders::Create);
    // Blocks until every write asked for so far has landed or failed.
    void Flush();

    // The game's writer, for the whole process.
    static FileWriter& Shared();

private:
    struct Job {
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
        Done done;
        Files::Folders folders;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
