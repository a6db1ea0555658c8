#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TaskThread.h"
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
    // Makes a file's bytes on the writer's thread, for files whose encoding costs a frame. None
    // leaves the file as it is, and the write counts as failed.
    using Bytes = std::function<std::optional<std::vector<uint8_t>>()>;

    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::filesystem::path path, std::vector<uint8_t> bytes, Done done = {},
               Files::Folders folders = Files::Folders::Create);
    // The same, the bytes made when the write's turn comes; a replaced write never makes its own.
    void Write(std::filesystem::path path, Bytes bytes, Done done = {}, Files::Folders folders = Files::Folders::Create);
    // Adds to the end of the regular file at `path` (see Files::TryAppend), in turn with the
    // writes: the bytes are made when the turn comes, and none adds nothing. `failed` hears why,
    // on the writer's thread, when they could not be added.
    void Append(std::filesystem::path path, std::function<std::string()> bytes,
                std::function<void(const std::string& why)> failed);
    // Blocks until every write and append asked for so far has landed or failed.
    void Flush();

    // The game's writer, for the whole process.
    static FileWriter& Shared();

private:
    struct Job {
        std::filesystem::path path;
        Bytes bytes;
        Done done;
        Files::Folders folders;
    };

    void WriteNext();

    std::mutex mutex_;
    std::deque<Job> queue_;
    // Last: it runs what is still asked for before the queue goes.
    TaskThread thread_;
};

} // namespace engine
