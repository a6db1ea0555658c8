/*
 * Keeps named material builders in one locked table and runs each on demand. Register stores the
 * builder with an empty result; Find runs it under the lock, stores what it made and returns that
 * from then on. The table holds its own reference, so a built material outlives its last user.
 */
#include "engine/assets/MaterialAssets.h"

#include <mutex>
#include <unordered_map>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

struct MaterialEntry {
    std::function<std::shared_ptr<Material>()> build;
    std::shared_ptr<Material> built;
};

struct MaterialTable {
    std::recursive_mutex mutex;
    std::unordered_map<std::string, MaterialEntry> byName;
};

// Built on first use, so registrations from static initialisers in any order find it.
MaterialTable& Table() {
    static MaterialTable table;
    return table;
}

} // namespace

bool MaterialAssets::Register(std::string name, std::function<std::shared_ptr<Material>()> build) {
    if (name.empty() || !build) {
        Log::Error(Format("Material \"{0}\" not registered: {1}", name,
                          name.empty() ? "its name is empty" : "its builder is empty"));
        return false;
    }
    MaterialTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (table.byName.contains(name)) {
        Log::Error(Format("Material \"{0}\" is registered twice; the first one stays", name));
        return false;
    }
    table.byName.emplace(std::move(name), MaterialEntry{std::move(build), nullptr});
    return true;
}

std::shared_ptr<Material> MaterialAssets::Find(std::string_view name) {
    MaterialTable& table = Table();
    // Recursive: a builder may find the materials it is made from.
    std::lock_guard lock(table.mutex);
    auto it = table.byName.find(std::string(name));
    if (it == table.byName.end()) return nullptr;
    // Holding the lock through the build makes other threads wait for the result instead of
    // building a second copy. A builder that returns null leaves the entry unbuilt, so the next
    // Find runs it again.
    if (!it->second.built) it->second.built = it->second.build();
    return it->second.built;
}

} // namespace engine
