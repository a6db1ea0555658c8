#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceFile.h"

namespace engine {

class FileWriter;

// The saved-progress store: string, int and float values under string keys, bound to one JSON
// file (its layout is in PreferenceFile.h). Every change writes the whole file through
// (temp file, fsync, rename, folder fsync), so a process killed at any instant keeps every value
// whose set returned true, and the file always parses.
//
// Loading: a missing file is an empty store. A file that cannot be read, is over the size cap,
// or is not exactly the expected shape logs one error, is renamed aside to
// "<file>.corrupt-<n>" (never overwritten), and the store starts empty.
//
// Safe to use from several threads; reads never touch the disk.
class PreferenceStore {
public:
    static constexpr size_t kDefaultMaxFileBytes = size_t(64) << 20;

    // In memory only: nothing is read or written.
    PreferenceStore();
    explicit PreferenceStore(std::filesystem::path file, size_t maxFileBytes = kDefaultMaxFileBytes);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Each returns whether the change is on disk (always true in memory). When the write fails
    // the error is logged, the change still holds in memory, and the next change or Save retries.
    // A key or string that is not UTF-8, or a value that would take the file over its cap, is
    // refused outright: error logged, nothing changed, false.
    bool SetString(std::string_view key, std::string_view value);
    // Makes a text value; it must be UTF-8.
    using TextMaker = std::function<std::string()>;
    // Sets `key` to a text made when it is first needed, once: by a read of the key, or on the
    // writer's thread as the file is written, so that a long value costs the frame no
    // serialising. The cap is then checked as the file is made: a file that would be over it is
    // not written, and that is logged as a failed write.
    bool SetStringLater(std::string_view key, TextMaker make);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    // Moves the value under `key`, whatever its type, to the first free key
    // "<key>.unreadable-<n>" in one write: for a value its reader cannot use, so that the
    // reader's next save does not write over it. Gives that key; nothing when `key` is missing
    // or the move was refused (logged).
    std::optional<std::string> KeepAside(std::string_view key);
    bool DeleteAll();
    // Changes are written as they happen; this only retries one that failed. True when the file
    // holds every value.
    bool Save();
    // From now on changes are handed to `writer` rather than written at once, so a change costs
    // no disk time: it returns true once the value is held, a failed write is logged and retried
    // by the next change, and Save() waits for the writes. Null writes at once again.
    void WriteBehind(FileWriter* writer);

    // A missing key, or one holding another type, gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    // The value under `key` with its type; nothing when it is missing.
    std::optional<PreferenceValue> Value(std::string_view key) const;

    // Empty for a store in memory.
    const std::filesystem::path& path() const { return path_; }

    // The store the game reads and writes; an in-memory one until the app sets its own.
    static PreferenceStore& Current();
    // Null goes back to the in-memory store. A store that is destroyed while current unsets itself.
    static void SetCurrent(PreferenceStore* store);

private:
    class LaterText;
    struct Snapshot;

    bool Change(std::string_view key, std::optional<PreferenceValue> value);
    // Expect mutex_ held. Whether the file of the values stays within the cap; when not, logged
    // as a refused change at `key`.
    bool FitsCapLocked(std::string_view key) const;
    void RenameLocked(std::string_view from, std::string to);
    // Expect mutex_ held. Moves a text set later into values_, made first when it is not yet.
    void MakeLocked(std::string_view key) const;
    void MakeAllLocked() const;
    bool SaveLocked();
    bool WriteLocked();
    void Load();
    bool SetAsideBadFile();
    template <typename T>
    std::optional<T> Find(std::string_view key) const;

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    size_t maxFileBytes_ = kDefaultMaxFileBytes;
    // A text set later sits in values_ as an empty one until it is made and moved there.
    mutable PreferenceValues values_;
    mutable std::map<std::string, std::shared_ptr<LaterText>, std::less<>> later_;
    bool fileCurrent_ = true;    // the file holds values_ (or will, once the writer is done)
    FileWriter* writer_ = nullptr;
    uint64_t writes_ = 0;        // handed to the writer; only the newest one's outcome counts
    std::string badFileReason_;  // set while a bad file still has to be moved aside
};

} // namespace engine
