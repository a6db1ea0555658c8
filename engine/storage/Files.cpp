/*
 * Reads, writes, appends and deletes files with errors turned into text: the Try and Check methods
 * hand it back to the caller, while the plain reads and writes and Delete report to the log. Reads
 * go through ReadWhole, which opens regular files only and enforces a size cap. Atomic writes go
 * through WriteAtomic, which fills a temporary file beside the target, syncs it, renames it over
 * the target and syncs the folder, so a reader sees the old content or the new, not a mix. Temps
 * that a dead process left are found by name in RemoveLeftoverTemps.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr size_t kMaxFileNameBytes = 255;

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes on every path out of the write and read steps.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    // close() can report a delayed write error, so writers check it.
    int Close() {
        int result = ::close(fd_);
        // Cleared even when close fails: the number may already belong to another file, and the
        // destructor must not close that one.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The descriptor of the regular file at `path` open for reading, or -1 with `missing` and the
// bare reason set. O_NONBLOCK keeps a FIFO planted under the file's name from blocking the open.
int OpenRegularForReading(const fs::path& path, struct stat& info, bool& missing, std::string& reason) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        int error = errno;
        missing = error == ENOENT || error == ENOTDIR;
        reason = ErrnoText(error);
        return -1;
    }
    if (::fstat(fd.get(), &info) != 0) {
        reason = ErrnoText(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return -1;
    }
    return fd.Release();
}

// Reads at most maxBytes; a file that grows past the cap while being read is refused too.
template <typename Bytes>
std::optional<Bytes> ReadWhole(const fs::path& path, size_t maxBytes, Files::Problem& problem) {
    auto fail = [&](std::string reason) {
        problem.reason = Format("Cannot read {0}: {1}", path.string(), reason);
        return std::optional<Bytes>();
    };
    struct stat info {};
    std::string reason;
    FileDescriptor fd(OpenRegularForReading(path, info, problem.missing, reason));
    if (!fd.valid()) return fail(reason);
    auto tooLarge = [&](uint64_t size) {
        return fail(Format("at least {0} bytes, over the limit of {1}", size, maxBytes));
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes) return tooLarge(static_cast<uint64_t>(info.st_size));

    // One byte beyond the cap is enough to show that a file grew past it. With a cap of 100 and a
    // 40-byte file the buffer starts at 41: a read gives 40, the next gives 0 and the loop ends.
    // If the file grows meanwhile, the buffer goes to 101, and filling it ends the loop with 101 >
    // 100, refused. At the largest size_t, adding 1 would wrap to 0.
    size_t limit = maxBytes < std::numeric_limits<size_t>::max() ? maxBytes + 1 : maxBytes;
    Bytes bytes;
    bytes.resize(std::min(static_cast<size_t>(info.st_size) + 1, limit));
    size_t total = 0;
    while (true) {
        if (total == bytes.size()) {
            if (bytes.size() >= limit) break;
            // A file that reports size 0 but has content, as many under /proc do, starts with 1
            // byte and grows here to 4096, cap allowing.
            bytes.resize(std::min(std::max<size_t>(bytes.size() * 2, 4096), limit));
        }
        ssize_t count = ::read(fd.get(), bytes.data() + total, bytes.size() - total);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return fail(ErrnoText(errno));
        }
        total += static_cast<size_t>(count);
    }
    if (total > maxBytes) return tooLarge(total);
    bytes.resize(total);
    return bytes;
}

// A missing file is logged only when the caller asks for it; every other failure is logged.
template <typename Bytes>
std::optional<Bytes> ReadLogged(const fs::path& path, size_t maxBytes, Files::LogMissing logMissing) {
    Files::Problem problem;
    auto bytes = ReadWhole<Bytes>(path, maxBytes, problem);
    if (!bytes && (!problem.missing || logMissing == Files::LogMissing::Yes)) Log::Error(problem.reason);
    return bytes;
}

// A bare file name has an empty parent, which open and stat would reject, so it becomes ".".
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes a rename or a mkdir inside `folder` survive a power cut.
bool SyncFolder(const fs::path& folder, std::string& why) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        why = Format("cannot open folder {0}: {1}", folder.string(), ErrnoText(errno));
        return false;
    }
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        why = Format("cannot sync folder {0}: {1}", folder.string(), ErrnoText(errno));
        return false;
    }
    return true;
}

// Creates the missing folders from the top down, syncing the parent after each. With only /a
// present, /a/b/c is walked upwards to collect /a/b/c and /a/b, which are then made in reverse. A
// trailing slash is cut first, or "b/" and "b" would both be collected.
bool MakeDirectories(fs::path folder, std::string& why) {
    if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;

    std::vector<fs::path> missing;
    // symlink_status does not follow links, so when `folder` is itself a link to nothing it counts
    // as existing, nothing is collected, and the check at the end reports it.
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0755) != 0 && !(errno == EEXIST && fs::is_directory(*it, ec))) {
            why = Format("cannot create folder {0}: {1}", it->string(), ErrnoText(errno));
            return false;
        }
        if (!SyncFolder(FolderOf(*it), why)) return false;
    }
    if (!fs::is_directory(folder, ec)) {
        why = Format("{0} exists and is not a folder", folder.string());
        return false;
    }
    return true;
}

// For save.dat in process 812 this gives save.dat.tmp-812-0, then save.dat.tmp-812-1. The pid
// keeps processes apart and the counter threads; staying in the target's folder keeps the rename
// on one file system.
fs::path TempPathFor(const fs::path& path) {
    static std::atomic<uint64_t> counter{0};
    return fs::path(path.string() + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
                    std::to_string(counter.fetch_add(1)));
}

bool WriteAll(int fd, const uint8_t* data, size_t size, std::string& why) {
    while (size > 0) {
        ssize_t count = ::write(fd, data, size);
        if (count < 0) {
            if (errno == EINTR) continue;
            why = ErrnoText(errno);
            return false;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

bool WriteTempFile(const fs::path& temp, std::span<const uint8_t> bytes, std::string& why) {
    // O_EXCL makes the open fail if the name is taken, so an existing file or link is not written
    // through.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        why = ErrnoText(errno);
        return false;
    }
    if (!WriteAll(fd.get(), bytes.data(), bytes.size(), why)) return false;
    // The data must be on disk before the rename, or a power cut could leave the target's name on
    // an empty or partial file.
    if (::fsync(fd.get()) != 0 || fd.Close() != 0) {
        why = ErrnoText(errno);
        return false;
    }
    return true;
}

bool WriteAtomic(const fs::path& path, std::span<const uint8_t> bytes, Files::Folders folders, std::string& why) {
    fs::path folder = FolderOf(path);
    if (folders == Files::Folders::Create && !MakeDirectories(folder, why)) return false;
    // rename would replace a FIFO or device at `path` without complaint, so the kind is checked
    // first.
    if (!Files::CheckWritable(path, why)) return false;
    fs::path temp = TempPathFor(path);
    if (!WriteTempFile(temp, bytes, why)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        why = ErrnoText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // By now the new content is in place, so false here means only that the rename may not survive
    // a power cut.
    return SyncFolder(folder, why);
}

// The pid inside "<name>.tmp-<pid>-<n>", or 0 when the name is not one of our temps.
pid_t TempOwner(std::string_view fileName, std::string_view prefix) {
    if (!fileName.starts_with(prefix)) return 0;
    std::string_view rest = fileName.substr(prefix.size());
    pid_t pid = 0;
    // From "812-0" this reads 812 and stops at the dash; without a dash after the digits the name
    // is not ours.
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != '-') return 0;
    return pid;
}

// Signal 0 sends nothing and only probes. EPERM means the process lives under another user, so
// only ESRCH counts as dead; 0 and negative pids would address groups, hence the first test.
bool IsDeadProcess(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

} // namespace

std::optional<std::vector<uint8_t>> Files::ReadBinary(const fs::path& path, size_t maxBytes, LogMissing logMissing) {
    return ReadLogged<std::vector<uint8_t>>(path, maxBytes, logMissing);
}

std::optional<std::string> Files::ReadText(const fs::path& path, size_t maxBytes, LogMissing logMissing) {
    return ReadLogged<std::string>(path, maxBytes, logMissing);
}

std::optional<std::string> Files::TryReadText(const fs::path& path, size_t maxBytes, Problem& problem) {
    problem = {};
    return ReadWhole<std::string>(path, maxBytes, problem);
}

bool Files::CheckReadable(const fs::path& path, std::string& why) {
    struct stat info {};
    bool missing = false;
    FileDescriptor fd(OpenRegularForReading(path, info, missing, why));
    return fd.valid();
}

// Looks at the kinds of folder and target only, not at write permission, so the open that follows
// can still fail.
bool Files::CheckWritable(const fs::path& path, std::string& why) {
    fs::path folder = FolderOf(path);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        int error = errno;
        why = error == ENOENT ? Format("the folder {0} does not exist", folder.string())
                              : Format("cannot reach the folder {0}: {1}", folder.string(), ErrnoText(error));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = Format("{0} is not a folder", folder.string());
        return false;
    }
    // Nothing there, or a link to nothing, is a new file.
    if (::stat(path.c_str(), &info) != 0) {
        int error = errno;
        if (error == ENOENT) return true;
        why = Format("cannot reach {0}: {1}", path.string(), ErrnoText(error));
        return false;
    }
    if (S_ISREG(info.st_mode)) return true;
    why = Format("{0} is not a regular file", path.string());
    return false;
}

bool Files::WriteBinaryAtomic(const fs::path& path, std::span<const uint8_t> bytes, Folders folders) {
    std::string why;
    if (WriteAtomic(path, bytes, folders, why)) return true;
    Log::Error(Format("Cannot write {0}: {1}", path.string(), why));
    return false;
}

bool Files::WriteTextAtomic(const fs::path& path, std::string_view text) {
    return WriteBinaryAtomic(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool Files::TryAppend(const fs::path& path, std::string_view bytes, std::string& why) {
    // O_NOFOLLOW makes a link at the end of the path fail with ELOOP; O_NONBLOCK makes a FIFO
    // without a reader fail at once instead of waiting for one.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        why = errno == ELOOP ? "it is a symbolic link" : ErrnoText(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        why = ErrnoText(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (!WriteAll(fd.get(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), why)) return false;
    if (fd.Close() != 0) {
        why = ErrnoText(errno);
        return false;
    }
    return true;
}

// Removes temps only of processes that are gone; one of a living process, this one included, may
// be in the middle of a write. increment resets `ec`, so a temp that cannot be removed does not
// end the walk.
void Files::RemoveLeftoverTemps(const fs::path& path) {
    std::string prefix = path.filename().string() + std::string(kTempMarker);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsDeadProcess(TempOwner(name, prefix))) fs::remove(it->path(), ec);
    }
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A file that is already gone counts as deleted: remove then returns false but leaves `ec` clear.
bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (!ec) return true;
    Log::Error(Format("Cannot delete {0}: {1}", path.string(), ec.message()));
    return false;
}

bool Files::TryEnsureDirectory(const fs::path& folder, std::string& why) { return MakeDirectories(folder, why); }

bool Files::EnsureDirectory(const fs::path& folder) {
    std::string why;
    if (MakeDirectories(folder, why)) return true;
    Log::Error(Format("Cannot make folder {0}: {1}", folder.string(), why));
    return false;
}

bool Files::IsSafeFileName(std::string_view name) {
    // The length 3 keeps the null character in the set of refused characters; a plain literal
    // would end before it. ".." is refused anywhere, so "a..b" fails too.
    return !name.empty() && name.size() <= kMaxFileNameBytes && name != "." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::optional<fs::path> Files::JoinSafe(const fs::path& folder, std::string_view name) {
    if (IsSafeFileName(name)) return folder / name;
    Log::Error(Format("Refusing unsafe file name \"{0}\" in {1}", Printable(name), folder.string()));
    return std::nullopt;
}

} // namespace engine
