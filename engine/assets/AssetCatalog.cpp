/*
 * Fills and searches the asset catalogue, from JSON text or from single registrations. Both routes
 * pass an entry through Check and then Add, which relies on that check having passed. GUIDs are
 * reduced to their compact form before they are stored or looked up, so the dashed and undashed
 * spellings mean the same asset. byGuid_ holds the entries, and guidByName_ leads from a name to a
 * key in it.
 */
#include "engine/assets/AssetCatalog.h"

#include <exception>

#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonReader.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/log/RepeatedErrors.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Data files must not reach outside the data folder.
bool StaysInside(const std::string& location) {
    std::filesystem::path path(location);
    // On Windows a path such as "C:levels" has a root name without being absolute, so both tests
    // are needed.
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole path components are compared: "levels/../x" is refused, while "a..b" is an ordinary
    // name.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// The string member `field` of an entry, or empty with the refusal set (unless one is already).
std::string StringField(const nlohmann::ordered_json& entry, const char* field, AssetCatalog::Refusal& refusal) {
    auto it = entry.find(field);
    if (it != entry.end() && it->is_string()) return it->get<std::string>();
    if (refusal.refused()) return {};
    auto pattern = it == entry.end() ? "it has no \"{0}\"" : "its \"{0}\" is not a string";
    // The field name belongs to the kind here, so a missing "guid" and a missing "type" are
    // grouped apart.
    refusal.why = refusal.kind = Format(pattern, field);
    return {};
}

// Reasons of one kind share their pattern, whatever fills it in.
template <typename... Args>
AssetCatalog::Refusal Refuse(std::string_view pattern, const Args&... args) {
    // The unfilled pattern serves as the kind, so two different malformed GUIDs share one kind
    // while `why` still shows each value.
    return {std::string(pattern), Format(pattern, args...)};
}

} // namespace

bool AssetCatalog::LoadFile(const std::filesystem::path& path) {
    Files::Problem problem;
    auto text = Files::TryReadText(path, kMaxFileBytes, problem);
    if (!text) {
        if (problem.missing) Log::Warning(Format("No asset catalogue at {0}; only assets registered in code can load", path.string()));
        else Log::Error(Format("Asset catalogue not loaded: {0}", problem.reason));
        return false;
    }
    return LoadText(*text, path.string());
}

bool AssetCatalog::LoadText(std::string_view text, std::string_view source) {
    nlohmann::ordered_json document;
    try {
        // Parse reports bad JSON by throwing; the catch below turns that into a logged error and a
        // false result.
        document = JsonReader::Parse(text);
    } catch (const std::exception& e) {
        Log::Error(Format("Asset catalogue {0} is not valid JSON: {1}", source, e.what()));
        return false;
    }
    auto assets = document.is_object() ? document.find("assets") : document.end();
    // The object test comes first, so `assets` is not dereferenced when there was no member to
    // find.
    if (!document.is_object() || assets == document.end() || !assets->is_array()) {
        Log::Error(Format("Asset catalogue {0} is not an object with an \"assets\" array", source));
        return false;
    }
    RepeatedErrors skipped;
    for (size_t index = 0; index < assets->size(); ++index) {
        const auto& entry = (*assets)[index];
        Refusal refusal;
        std::string guid, name, type, location;
        if (!entry.is_object()) {
            refusal = Refuse("it is not an object");
        } else {
            // All four fields are read even after one fails: the first refusal is kept, and the
            // name can still label the message when the GUID is what is missing.
            guid = StringField(entry, "guid", refusal);
            name = StringField(entry, "name", refusal);
            type = StringField(entry, "type", refusal);
            location = StringField(entry, "location", refusal);
        }
        if (!refusal.refused()) refusal = Check(guid, name, type, location);
        if (refusal.refused()) {
            skipped.Add(refusal.kind, [&] {
                std::string label = name.empty() ? std::string() : Format(" (\"{0}\")", name);
                return Format("Asset catalogue {0}: entry {1}{2} skipped: {3}", source, index, label, refusal.why);
            });
            continue;
        }
        // Added before the next entry is checked, so when two entries in one text share a name or
        // GUID, the first one stays.
        Add(guid, std::move(name), std::move(type), std::move(location));
    }
    // Skipped entries do not make the load fail; even a catalogue with an empty array gives true.
    return true;
}

bool AssetCatalog::Register(std::string_view guid, std::string name, std::string type, std::string location) {
    if (Refusal refusal = Check(guid, name, type, location); refusal.refused()) {
        Log::Error(Format("Cannot register asset \"{0}\": {1}", name, refusal.why));
        return false;
    }
    Add(guid, std::move(name), std::move(type), std::move(location));
    return true;
}

AssetCatalog::Refusal AssetCatalog::Check(std::string_view guid, const std::string& name, const std::string& type,
                                          const std::string& location) const {
    auto parsed = AssetReference::ParseGuid(guid);
    if (!parsed) return Refuse("\"{0}\" is not an asset GUID", guid);
    if (name.empty()) return Refuse("its name is empty");
    if (type.empty()) return Refuse("its type is empty");
    if (location.empty()) return Refuse("its location is empty");
    if (!StaysInside(location)) return Refuse("location \"{0}\" leaves the data folder", location);
    // Searched by compact form, so a GUID written with dashes collides with the same one written
    // without them.
    if (auto taken = byGuid_.find(parsed->ToCompactString()); taken != byGuid_.end())
        return Refuse("GUID {0} is already \"{1}\"", guid, taken->second.name);
    if (guidByName_.contains(name)) return Refuse("the name \"{0}\" is already taken", name);
    return {};
}

// The parse result is used untested, so call this only after Check has accepted the same values.
void AssetCatalog::Add(std::string_view guid, std::string name, std::string type, std::string location) {
    std::string key = AssetReference::ParseGuid(guid)->ToCompactString();
    // The name is copied here and moved on the next line; swapping the two would index an emptied
    // string.
    guidByName_.emplace(name, key);
    byGuid_.emplace(key, AssetEntry{key, std::move(name), std::move(type), std::move(location)});
}

// The pointer stays valid as more entries are added, since unordered_map does not move its
// elements when it grows.
const AssetEntry* AssetCatalog::FindByGuid(std::string_view guid) const {
    auto parsed = AssetReference::ParseGuid(guid);
    if (!parsed) return nullptr;
    auto it = byGuid_.find(parsed->ToCompactString());
    return it == byGuid_.end() ? nullptr : &it->second;
}

const AssetEntry* AssetCatalog::FindByName(std::string_view name) const {
    auto it = guidByName_.find(name);
    // The inner lookup needs no test of its own, because Add puts each name's GUID in both maps.
    return it == guidByName_.end() ? nullptr : &byGuid_.find(it->second)->second;
}

const AssetEntry* AssetCatalog::Find(std::string_view key, std::string& error) const {
    // The name wins: a key that is one asset's name and another's GUID finds the first. `error` is
    // written only when both lookups fail.
    if (const AssetEntry* entry = FindByName(key)) return entry;
    if (const AssetEntry* entry = FindByGuid(key)) return entry;
    error = Format("no asset named or with the GUID \"{0}\" is in the catalogue", key);
    return nullptr;
}

} // namespace engine
