/*
 * Works out the persistent and read-only data folders from an override, the environment, the user
 * database or the executable's location. One process-wide PathState holds the overrides, and the
 * public methods lock its mutex before they touch it. The defaults are worked out afresh on each
 * call rather than stored, so only the overrides and the last folder made are remembered.
 */
#include "engine/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "toyeggs";

struct PathState {
    std::mutex mutex;
    fs::path persistentOverride;
    fs::path readOnlyOverride;
    fs::path lastEnsured;  // the last folder handed out, already made
};

PathState& State() {
    static PathState state;
    return state;
}

// Unset, empty and relative values all come back as an empty path, which callers take as a cue to
// try the next source.
fs::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path HomeFolder() {
    if (fs::path home = AbsoluteEnv("HOME"); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1 when there is no fixed limit, hence the fallback size. The strings in
    // `entry` point into this buffer, so the home folder is copied into a path before it goes.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry; only `found` staying null tells.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

// `homeless` tells that neither variable nor the user database gave a home.
fs::path DefaultPersistentPath(bool& homeless) {
    homeless = false;
    if (fs::path xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / kGameFolder;
    if (fs::path home = HomeFolder(); !home.empty()) return home / ".local" / "share" / kGameFolder;
    homeless = true;
    std::error_code ec;
    return fs::current_path(ec) / kGameFolder;
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path Absolute(const fs::path& folder) {
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    return ec ? folder : absolute;
}

} // namespace

fs::path DataPaths::persistentDataPath() {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    bool homeless = false;
    fs::path path = state.persistentOverride.empty() ? DefaultPersistentPath(homeless) : state.persistentOverride;
    // Made (or its failure logged) once per folder handed out, not on every call.
    if (path != state.lastEnsured) {
        if (homeless) Log::Warning(Format("No home folder found; saving progress in {0}", path.string()));
        Files::EnsureDirectory(path);
        state.lastEnsured = path;
    }
    return path;
}

void DataPaths::SetPersistentDataPath(const fs::path& folder) {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    // Made absolute now, so a later change of working directory does not move it. A new folder
    // differs from `lastEnsured`, so the next persistentDataPath call makes it.
    state.persistentOverride = folder.empty() ? fs::path() : Absolute(folder);
}

fs::path DataPaths::readOnlyDataPath() {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    return state.readOnlyOverride.empty() ? ExecutableFolder() / "data" : state.readOnlyOverride;
}

void DataPaths::SetReadOnlyDataPath(const fs::path& folder) {
    PathState& state = State();
    std::lock_guard lock(state.mutex);
    state.readOnlyOverride = folder.empty() ? fs::path() : Absolute(folder);
}

} // namespace engine
