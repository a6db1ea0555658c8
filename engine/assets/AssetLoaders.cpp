/*
 * Keeps one process-wide table of loaders behind a mutex and supplies the three built-in ones.
 * Registering checks a loader and appends it; the two lookups scan the table in order and hand out
 * raw pointers into it. Those pointers outlast the lock, which works because entries are not
 * removed or replaced.
 */
#include "engine/assets/AssetLoaders.h"

#include <mutex>
#include <stdexcept>

#include "engine/assets/JsonReader.h"
#include "engine/assets/MaterialAssets.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

std::shared_ptr<void> DecodeJson(const std::vector<uint8_t>& bytes, const std::string&) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::make_shared<nlohmann::ordered_json>(JsonReader::Parse(text));
}

std::shared_ptr<void> ResolveTemplate(const std::string& location) {
    // The asset is a copy, so a change made through a handle does not reach the registered
    // template. A material, by contrast, is the registered object itself, shared by its users.
    const ObjectTemplate* found = ObjectTemplates::Find(location);
    if (!found) throw std::runtime_error(Format("no object template named \"{0}\" is registered", location));
    return std::make_shared<ObjectTemplate>(*found);
}

std::shared_ptr<void> ResolveMaterial(const std::string& location) {
    std::shared_ptr<Material> found = MaterialAssets::Find(location);
    if (!found) throw std::runtime_error(Format("no material named \"{0}\" is registered", location));
    return found;
}

struct LoaderTable {
    std::mutex mutex;
    // Held by pointer so that growth of the vector moves the pointers and not the loaders; a load
    // keeps the address of its loader.
    std::vector<std::unique_ptr<AssetLoader>> loaders;

    LoaderTable() {
        loaders.push_back(std::make_unique<AssetLoader>(
            AssetLoader{"json", typeid(nlohmann::ordered_json), AssetLoaders::kMaxJsonBytes, DecodeJson, {}, {}}));
        loaders.push_back(
            std::make_unique<AssetLoader>(AssetLoader{"template", typeid(ObjectTemplate), 0, {}, {}, ResolveTemplate}));
        loaders.push_back(std::make_unique<AssetLoader>(AssetLoader{"material", typeid(Material), 0, {}, {}, ResolveMaterial}));
    }
};

LoaderTable& Table() {
    // Built on first use, so a registration made during static initialisation already finds the
    // built-in loaders.
    static LoaderTable table;
    return table;
}

} // namespace

bool AssetLoaders::Register(AssetLoader loader) {
    std::string why;
    // The first reason found is the one reported. Decoder and resolver are compared as flags: both
    // set or both missing makes them equal, and the loader is refused.
    if (loader.typeTag.empty()) why = "its type tag is empty";
    else if (loader.readsFile() == static_cast<bool>(loader.resolve)) why = "it needs either a decoder or a resolver";
    LoaderTable& table = Table();
    // Held from the duplicate check through the append, so two threads cannot both register the
    // same tag.
    std::lock_guard lock(table.mutex);
    for (auto& existing : table.loaders)
        if (why.empty() && existing->typeTag == loader.typeTag) why = "that type tag already has a loader";
    if (!why.empty()) {
        Log::Error(Format("Asset loader \"{0}\" not registered: {1}", loader.typeTag, why));
        return false;
    }
    table.loaders.push_back(std::make_unique<AssetLoader>(std::move(loader)));
    return true;
}

const AssetLoader* AssetLoaders::FindByTag(std::string_view typeTag) {
    LoaderTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (auto& loader : table.loaders)
        if (loader->typeTag == typeTag) return loader.get();
    return nullptr;
}

const AssetLoader* AssetLoaders::FindByType(std::type_index type) {
    LoaderTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (auto& loader : table.loaders)
        if (loader->type == type) return loader.get();
    return nullptr;
}

} // namespace engine
