#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe writes. Every file may be missing, truncated or hostile, so
// reads are capped and every failure is a logged error with the file's name, never a throw.
class Files {
public:
    enum class LogMissing { No, Yes };

    // Why a quiet read gave nothing; `reason` is a sentence naming the file.
    struct Problem {
        bool missing = false;
        std::string reason;
    };

    // Nullopt when the file is missing (logged only when asked), is not a regular file, cannot be
    // read, or holds more than maxBytes (all logged as errors).
    static std::optional<std::vector<uint8_t>> ReadBinary(const std::filesystem::path& path, size_t maxBytes,
                                                          LogMissing logMissing = LogMissing::No);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, size_t maxBytes,
                                               LogMissing logMissing = LogMissing::No);
    // The same read without logging, for callers that report the problem their own way.
    static std::optional<std::string> TryReadText(const std::filesystem::path& path, size_t maxBytes,
                                                  Problem& problem);

    // True when `path` can be opened and read as a regular file; else false, with a sentence
    // naming the file in `why`. A FIFO planted under the name does not block the check.
    static bool CheckReadable(const std::filesystem::path& path, std::string& why);
    // True when a write may put a file at `path`: it names nothing yet or a regular file (links
    // followed), and its folder exists. Else false, with a sentence naming the path in `why`.
    static bool CheckWritable(const std::filesystem::path& path, std::string& why);

    enum class Folders { Create, MustExist };
    // Writes a temp file beside `path`, fsyncs it, renames it over `path` and fsyncs the folder,
    // so after a crash the file holds either the old bytes or the new ones. Only a regular file
    // is replaced (a link to one is replaced by the file, its target untouched); a FIFO, device
    // or folder in its place is an error. Missing parent folders are created unless they must
    // exist. False (error logged) when any step fails; `path` is then untouched.
    static bool WriteBinaryAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                  Folders folders = Folders::Create);
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);

    // Appends `bytes` in one write to the regular file at `path`, creating it when missing. It
    // never writes through a symbolic link and never waits on a FIFO or device in its place.
    // False, with the reason in `why`, when the append cannot be made.
    static bool TryAppend(const std::filesystem::path& path, std::string_view bytes, std::string& why);
    // Removes temp files that an atomic write of `path` left behind when its process died.
    static void RemoveLeftoverTemps(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards (a missing file included); errors are logged.
    static bool Delete(const std::filesystem::path& path);
    // mkdir -p; true when the folder exists afterwards; errors are logged.
    static bool EnsureDirectory(const std::filesystem::path& folder);
    // The same without logging; the reason, naming the folder, goes to `why`.
    static bool TryEnsureDirectory(const std::filesystem::path& folder, std::string& why);

    // A single path component that stays inside its folder: not empty, no '/', '\\', NUL or
    // "..", not ".", and not longer than the file system allows.
    static bool IsSafeFileName(std::string_view name);
    // folder / name, or nullopt with a logged error when the name is not safe.
    static std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& folder, std::string_view name);
};

} // namespace engine
