/*
 * Holds the untemplated half of asset preloading: the table of loads by runtime key, the entries
 * in it and the tagged log lines. Enter puts an entry in the table before its load starts, and the
 * entry's first listener turns the end of the load into a status. The template methods reach that
 * status through Find.
 */
#include "game/core/AddressablesUtility.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace Code::Utility {
namespace {

constexpr std::string_view kLogTag = "[AssetSystem] ";

// The table belongs to the asset system whose loads it holds: the game has one for the whole
// process, scene loads included; a test world has its own.
struct LoadingTableSystem : engine::EngineSystem {
    std::unordered_map<std::string, std::shared_ptr<AddressablesUtility::LoadingData>> table;
};

class TableListenerOwner final : public engine::Object {
public:
    const std::string& name() const override { return name_; }

private:
    std::string name_ = "[AssetSystem] loading table";
};

std::string Tagged(std::string_view message) { return std::string(kLogTag) + std::string(message); }

} // namespace

std::string_view AddressablesUtility::LoadingStatusName(LoadingStatus status) {
    switch (status) {
    case LoadingInProgress: return "LoadingInProgress";
    case FailedToLoad: return "FailedToLoad";
    case Completed: return "Completed";
    }
    // Reached only by a value outside the enum, such as 3.
    return "LoadingInProgress";
}

void AddressablesUtility::Log(std::string_view message) { engine::Log::Info(Tagged(message)); }
void AddressablesUtility::LogWarning(std::string_view message) { engine::Log::Warning(Tagged(message)); }
void AddressablesUtility::LogError(std::string_view message) { engine::Log::Error(Tagged(message)); }

AddressablesUtility::Table& AddressablesUtility::_loadingTable() {
    return engine::Scene::Current().System<LoadingTableSystem>().table;
}

// Failed loads are returned too, so callers must check the status and not just for null.
std::shared_ptr<AddressablesUtility::LoadingData> AddressablesUtility::Find(const std::string& key) {
    Table& table = _loadingTable();
    auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<AddressablesUtility::LoadingData> AddressablesUtility::Enter(const std::string& key,
                                                                             const std::string& name) {
    auto data = std::make_shared<LoadingData>();
    // The listener is stored inside the entry it updates, so a shared pointer here would make the
    // entry keep itself alive.
    std::weak_ptr<LoadingData> weak = data;
    data->onComplete.Add([weak, name](const engine::AssetHandleBase& handle) {
        auto entry = weak.lock();
        if (!entry) return;
        if (handle.status() == engine::AssetStatus::Failed) {
            entry->status = FailedToLoad;
            LogError("Asset " + name + " failed to load (" + handle.error() + "); its next preload loads it again");
        } else {
            entry->status = Completed;
        }
    });
    // Replaces the entry of an earlier failed load under the same key; listeners added to the old
    // entry are not carried over.
    _loadingTable()[key] = data;
    return data;
}

const engine::Object& AddressablesUtility::ListenerOwner() {
    static const TableListenerOwner owner;
    return owner;
}

} // namespace Code::Utility
