#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One catalogued asset. `guid` is its GUID as 32 lowercase hex digits; `name` is its runtime
// key (address); `type` names the loader ("json", "template", "texture", "audio"...);
// `location` is a path relative to the read-only data folder for file assets, or the
// registered name of an object template.
struct AssetEntry {
    std::string guid;
    std::string name;
    std::string type;
    std::string location;
};

// Maps GUIDs and names to assets. The catalogue file is one JSON object:
//   {"assets": [{"guid": "8c1e...", "name": "Levels", "type": "json", "location": "levels/levels.json"}, ...]}
// GUIDs are 32 hex digits or 8-4-4-4-12; names and GUIDs are unique; a location stays inside
// the data folder (relative, no ".."). A bad entry is skipped and logged, naming it and why;
// entries skipped for the same kind of reason are logged once, with how many more there were.
class AssetCatalog {
public:
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

    // Adds the entries of a catalogue file. False (error logged) when the file cannot be read
    // or is not a catalogue; a missing file is only a warning.
    bool LoadFile(const std::filesystem::path& path);
    // The same for catalogue text; `source` names it in messages.
    bool LoadText(std::string_view text, std::string_view source);
    // False, with the reason logged, when a field is invalid or the GUID or name is taken.
    bool Register(std::string_view guid, std::string name, std::string type, std::string location);

    // Null when unknown (a malformed GUID is unknown too).
    const AssetEntry* FindByGuid(std::string_view guid) const;
    const AssetEntry* FindByName(std::string_view name) const;
    // A runtime key is a name or, failing that, a GUID; null with `error` set when neither.
    const AssetEntry* Find(std::string_view key, std::string& error) const;

    size_t size() const { return byGuid_.size(); }
    // Every entry, in no particular order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [guid, entry] : byGuid_) visit(entry);
    }

    // Why an entry may not be added; `kind` is the reason without what differs between entries.
    struct Refusal {
        std::string kind;
        std::string why;
        bool refused() const { return !why.empty(); }
    };

private:
    // Not refused when the entry may be added.
    Refusal Check(std::string_view guid, const std::string& name, const std::string& type,
                  const std::string& location) const;
    void Add(std::string_view guid, std::string name, std::string type, std::string location);

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    template <typename Value>
    using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    TextMap<AssetEntry> byGuid_;
    TextMap<std::string> guidByName_;
};

} // namespace engine
