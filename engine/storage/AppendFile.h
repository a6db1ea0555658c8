#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A file that records are added to, such as the analytics log. Each append goes only to a
// regular file (see Files::TryAppend); the first one that cannot be made is logged, naming what
// the file is for, and turns the file off, so a bad file costs one error and no waiting.
class AppendFile {
public:
    AppendFile(std::string purpose, std::filesystem::path path);

    // False once the file is off.
    bool Append(std::string_view bytes);
    bool failed() const { return failed_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::string purpose_;
    std::filesystem::path path_;
    bool failed_ = false;
};

} // namespace engine
