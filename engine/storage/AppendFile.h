#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// A file that records are added to, such as the analytics log. The records go to the file on
// the writer's thread (FileWriter::Shared), those of one frame in one append, so a frame spends
// no disk time on them. Each append goes only to a regular file (see Files::TryAppend); the first
// one that cannot be made is logged, naming what the file is for, and turns the file off, so a
// bad file costs one error and no waiting.
class AppendFile {
public:
    AppendFile(std::string purpose, std::filesystem::path path);

    // Nothing once the file is off.
    void Append(std::string_view bytes);
    // Known once the writer has tried.
    bool failed() const;
    const std::filesystem::path& path() const { return path_; }

private:
    // Shared with the writer's turns, which may outlive the file.
    struct Pending {
        mutable std::mutex mutex;
        std::string bytes;
        bool failed = false;
    };

    void AskForTurn();

    std::string purpose_;
    std::filesystem::path path_;
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
};

} // namespace engine
