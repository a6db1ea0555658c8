/*
 * Holds preferences in a map behind one mutex and mirrors them to a file; a store without a path
 * lives in memory only. A change is applied to the map, checked against the size cap where its
 * text is known, and passed to WriteLocked, which writes the file itself or hands a snapshot to
 * the FileWriter. The writer's report comes back on completion and settles fileCurrent_, which
 * decides whether a later save has anything to do. Methods whose names end in Locked expect mutex_
 * to be held.
 */
#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxSetAsideNames = 10000;

// A local static is built on first use, so the slot also works during other objects' static
// initialisation.
std::atomic<PreferenceStore*>& CurrentSlot() {
    static std::atomic<PreferenceStore*> slot{nullptr};
    return slot;
}

PreferenceStore& InMemoryStore() {
    static PreferenceStore store;
    return store;
}

bool IsKeyStorable(std::string_view key) {
    if (PreferenceFile::CanHold(key)) return true;
    Log::Error("A preference whose key is not UTF-8 text was not stored");
    return false;
}

// With ".corrupt-1" taken, the name ends in ".corrupt-2". symlink_status does not follow links, so
// a dangling link counts as taken too.
std::optional<fs::path> FreeSetAsideName(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n <= kMaxSetAsideNames; ++n) {
        fs::path candidate = file.string() + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
    return std::nullopt;
}

} // namespace

// Made by whichever thread needs it first; the other waits for it.
class PreferenceStore::LaterText {
public:
    explicit LaterText(TextMaker make) : make_(std::move(make)) {}

    const std::string& Text() {
        std::call_once(made_, [this] {
            // The maker is moved out and dropped after its one run, while the text stays for later
            // callers.
            text_ = std::exchange(make_, nullptr)();
            if (PreferenceFile::CanHold(text_)) return;
            // SetStringLater cannot check a text that does not exist yet, so the check falls here;
            // without it, dumping the file would throw.
            Log::Error("A preference made later was not UTF-8 text; it is stored empty");
            text_.clear();
        });
        return text_;
    }

private:
    std::once_flag made_;
    TextMaker make_;
    std::string text_;
};

// The values as they were when a write was asked for, texts set later still to make.
struct PreferenceStore::Snapshot {
    PreferenceValues values;
    // Shared with the store, so a text is made once whether a getter or the writer asks first.
    // Every key here is also in `values`, which lets FileText use find without a check.
    std::vector<std::pair<std::string, std::shared_ptr<LaterText>>> later;

    std::string FileText() {
        for (auto& [key, text] : later) values.find(key)->second = text->Text();
        return PreferenceFile::Write(values);
    }
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path file, size_t maxFileBytes) : path_(std::move(file)), maxFileBytes_(maxFileBytes) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    // The writer's reports of this store's writes come back to it.
    WriteBehind(nullptr);
    // Clears the slot only if it still points at this store; another store made current since then
    // stays. A failed exchange overwrites `self`, hence the local copy.
    PreferenceStore* self = this;
    CurrentSlot().compare_exchange_strong(self, nullptr);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsKeyStorable(key)) return false;
    if (!PreferenceFile::CanHold(value)) {
        Log::Error(Format("Preference \"{0}\" was not stored: its value is not UTF-8 text", key));
        return false;
    }
    return Change(key, PreferenceValue(std::in_place_type<std::string>, value));
}

bool PreferenceStore::SetStringLater(std::string_view key, TextMaker make) {
    if (!IsKeyStorable(key)) return false;
    std::lock_guard lock(mutex_);
    // The empty string is a placeholder that keeps the key visible to HasKey, and the maker waits
    // in later_ under the same key. Without a writer, WriteLocked below runs the maker at once,
    // with mutex_ held.
    values_.insert_or_assign(std::string(key), PreferenceValue(std::in_place_type<std::string>));
    later_.insert_or_assign(std::string(key), std::make_shared<LaterText>(std::move(make)));
    return path_.empty() || WriteLocked();
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return IsKeyStorable(key) && Change(key, PreferenceValue(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return IsKeyStorable(key) && Change(key, PreferenceValue(value));
}

// Needs no UTF-8 check: a key that fails it was never stored, so nothing is found to delete.
bool PreferenceStore::DeleteKey(std::string_view key) { return Change(key, std::nullopt); }

bool PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Nothing to delete, but an earlier write that failed gets another try.
    if (values_.empty()) return SaveLocked();
    values_.clear();
    later_.clear();
    return path_.empty() || WriteLocked();
}

bool PreferenceStore::Save() {
    FileWriter* writer = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!SaveLocked()) return false;
        writer = writer_;
    }
    if (!writer) return true;
    // Flushed with the lock released, because the writer's report takes mutex_ and could not
    // finish while this thread held it. Only after the flush does fileCurrent_ tell how the last
    // write went.
    writer->Flush();
    std::lock_guard lock(mutex_);
    return fileCurrent_;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Find<int>(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Find<float>(key).value_or(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

// Returns a copy, so the result stays valid when another thread changes the key.
std::optional<PreferenceValue> PreferenceStore::Value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    MakeLocked(key);
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<PreferenceValue>(it->second);
}

PreferenceStore& PreferenceStore::Current() {
    PreferenceStore* store = CurrentSlot().load();
    return store ? *store : InMemoryStore();
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { CurrentSlot().store(store); }

// A value of another type counts as absent: GetInt on a stored float 3.0 gives the caller's
// default, with no conversion.
template <typename T>
std::optional<T> PreferenceStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    MakeLocked(key);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const T* value = std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

// `value` empty deletes the key.
bool PreferenceStore::Change(std::string_view key, std::optional<PreferenceValue> value) {
    std::lock_guard lock(mutex_);
    auto laterAt = later_.find(key);
    // Taking the pending maker out keeps it from replacing the new value later; the node is held
    // so a refused change can put it back.
    auto later = laterAt == later_.end() ? decltype(later_)::node_type() : later_.extract(laterAt);
    auto it = values_.find(key);
    bool present = it != values_.end();
    // Setting an equal value or deleting an absent key writes nothing unless an earlier write
    // failed. A pending text counts as a change, since it cannot be compared yet, and so does NaN,
    // which never equals itself.
    if (!later && (present ? value && it->second == *value : !value)) return SaveLocked();

    std::optional<PreferenceValue> previous;
    if (present) previous = std::move(it->second);
    if (value) values_.insert_or_assign(std::string(key), std::move(*value));
    else values_.erase(it);
    if (path_.empty()) return true;

    // The cap applies to the whole file, so the change is made first and undone if the result is
    // too big.
    if (!FitsCapLocked(key)) {
        if (previous) values_.insert_or_assign(std::string(key), std::move(*previous));
        else values_.erase(values_.find(key));
        if (later) later_.insert(std::move(later));
        return false;
    }
    return WriteLocked();
}

std::optional<std::string> PreferenceStore::KeepAside(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (values_.find(key) == values_.end()) return std::nullopt;
    // Before the rename, because later_ still knows the text by its old key.
    MakeLocked(key);
    // "save" becomes "save.unreadable-1", or "save.unreadable-2" when that key exists.
    std::string aside = Format("{0}.unreadable-1", key);
    for (int n = 2; values_.contains(aside); ++n) aside = Format("{0}.unreadable-{1}", key, n);
    RenameLocked(key, aside);
    if (path_.empty()) return aside;

    // The longer key alone can push the file over its cap; the old name is then restored.
    if (!FitsCapLocked(aside)) {
        RenameLocked(aside, std::string(key));
        return std::nullopt;
    }
    WriteLocked();  // a failed write is logged and retried with the next change, as for a set
    return aside;
}

bool PreferenceStore::FitsCapLocked(std::string_view key) const {
    // The cheap bound settles most small stores; only when it is over the cap is the text built
    // for its true size. With a cap of 1000, a bound of 1200 may still be 400 real bytes.
    if (PreferenceFile::MostBytes(values_) <= maxFileBytes_) return true;
    const size_t bytes = PreferenceFile::Write(values_).size();
    if (bytes <= maxFileBytes_) return true;
    Log::Error(Format("Preference \"{0}\" was not stored: {1} would grow to {2} bytes, over its limit of {3}", key,
                      path_.string(), bytes, maxFileBytes_));
    return false;
}

void PreferenceStore::RenameLocked(std::string_view from, std::string to) {
    // Moves the map node, so the value is not copied. `from` must exist and `to` must be free, or
    // insert would leave the node out.
    auto moved = values_.extract(values_.find(from));
    moved.key() = std::move(to);
    values_.insert(std::move(moved));
}

void PreferenceStore::WriteBehind(FileWriter* writer) {
    FileWriter* previous = nullptr;
    {
        std::lock_guard lock(mutex_);
        previous = std::exchange(writer_, writer);
    }
    // Outside the lock, as in Save. It lets the old writer's reports arrive while this store still
    // exists, which the destructor depends on.
    if (previous) previous->Flush();
}

void PreferenceStore::MakeLocked(std::string_view key) const {
    auto later = later_.find(key);
    if (later == later_.end()) return;
    // Fill in the text before erasing: `key` may be a view of the entry's own key, as in
    // MakeAllLocked, and is dead after the erase.
    values_.find(key)->second = later->second->Text();
    later_.erase(later);
}

void PreferenceStore::MakeAllLocked() const {
    while (!later_.empty()) MakeLocked(later_.begin()->first);
}

bool PreferenceStore::SaveLocked() { return path_.empty() || fileCurrent_ || WriteLocked(); }

bool PreferenceStore::WriteLocked() {
    // While a bad file is still in place nothing is written; each write first tries again to move
    // it away.
    if (!badFileReason_.empty() && !SetAsideBadFile()) return fileCurrent_ = false;
    if (!writer_) {
        MakeAllLocked();
        return fileCurrent_ = Files::WriteTextAtomic(path_, PreferenceFile::Write(values_));
    }
    const uint64_t write = ++writes_;
    // Assumed good while queued, so further saves do not queue the same values again; the report
    // below corrects it.
    fileCurrent_ = true;
    // The text is made on the writer's thread, from the values as they are now: a save with a
    // long value in the store costs the frame no serialising.
    auto snapshot = std::make_shared<Snapshot>(Snapshot{values_, {later_.begin(), later_.end()}});
    // Captures copies instead of `this`, so it runs without the lock and later changes do not
    // reach it. The cap is checked again because texts made later get their length only here.
    auto text = [snapshot, path = path_, cap = maxFileBytes_]() -> std::optional<std::vector<uint8_t>> {
        const std::string text = snapshot->FileText();
        if (text.size() > cap) {
            Log::Error(Format("{0} was not written: it would grow to {1} bytes, over its limit of {2}", path.string(),
                              text.size(), cap));
            return std::nullopt;
        }
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    writer_->Write(path_, FileWriter::Bytes(text), [this, write](bool written) {
        std::lock_guard lock(mutex_);
        // Only the newest write's report counts: if write 4 fails after write 5 was queued, the
        // flag is left for 5 to settle.
        if (write == writes_) fileCurrent_ = written;
    });
    return true;
}

void PreferenceStore::Load() {
    Files::RemoveLeftoverTemps(path_);
    Files::Problem problem;
    auto text = Files::TryReadText(path_, maxFileBytes_, problem);
    if (!text) {
        // No file yet is a normal first start, with nothing to set aside.
        if (problem.missing) return;
        badFileReason_ = problem.reason;
    } else {
        std::string why;
        if (PreferenceFile::Read(*text, values_, why)) return;
        // The reader stores values as it goes, so a file bad near its end has already filled part
        // of the map.
        values_.clear();
        badFileReason_ = Format("{0} is not a valid preference file: {1}", path_.string(), why);
    }
    SetAsideBadFile();
}

// The bad file stays on disk for a look later; nothing is written over it.
bool PreferenceStore::SetAsideBadFile() {
    auto aside = FreeSetAsideName(path_);
    std::error_code ec;
    if (aside) fs::rename(path_, *aside, ec);
    if (aside && !ec) {
        Log::Error(Format("{0}; kept it as {1} and started with no preferences", badFileReason_, aside->string()));
        // The empty reason is what lets WriteLocked write to this path again; on failure below it
        // stays set.
        badFileReason_.clear();
        return true;
    }
    std::string why = aside ? ec.message() : "no free name to keep it under";
    Log::Error(Format("{0}; cannot keep it aside ({1}), so preferences are not saved there", badFileReason_, why));
    return false;
}

} // namespace engine
