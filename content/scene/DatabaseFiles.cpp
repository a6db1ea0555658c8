#include "content/scene/DatabaseFiles.h"

#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/log/RepeatedErrors.h"
#include "game/core/DataAssetReader.h"
#include "game/core/LevelPhase.h"

using Json = nlohmann::ordered_json;

namespace {

// A database file: the assets it lists.
struct DatabaseFile {
    std::vector<engine::AssetReference> datas;
};

// One record of a level definition as written: the record's kind only sorts records.
struct LevelPhaseFile {
    std::string kind;
    engine::AssetReferenceT<engine::ObjectTemplate> phase;
    bool isInWidget = true;
};

struct LevelFile {
    std::vector<LevelPhaseFile> levelPhases;
};

bool ReadDataAsset(DataAssetReader& reader, const Json& json, DatabaseFile& file) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "datas", file.datas);
    return true;
}

bool ReadDataAsset(DataAssetReader& reader, const Json& json, LevelPhaseFile& record) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "kind", record.kind);
    reader.Member(json, "phase", record.phase);
    reader.Member(json, "isInWidget", record.isInWidget);
    return true;
}

bool ReadDataAsset(DataAssetReader& reader, const Json& json, LevelFile& file) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "levelPhases", file.levelPhases);
    return true;
}

engine::AssetSystem& Assets() { return engine::Scene::Current().System<engine::AssetSystem>(); }

// How messages name a listed asset: its catalogue name, else where it is listed.
std::string AssetName(const engine::AssetReference& reference, const std::string& listedAt) {
    const engine::AssetEntry* entry = Assets().catalog().FindByGuid(reference.guid());
    return entry ? entry->name : listedAt;
}

// The JSON asset read into `value`, each problem logged naming the asset; false when it did not
// load at all (the asset system has said why).
template <typename T>
bool ReadJsonAsset(engine::AssetHandle<Json> handle, const std::string& name, T& value) {
    std::shared_ptr<Json> json = handle.WaitForCompletion();
    if (!json) return false;
    DataAssetReader reader;
    if (!reader.Read(*json, value)) reader.SetLastConsequence("it is read as empty");
    engine::RepeatedErrors report;
    for (const auto& problem : reader.problems())
        report.Add(problem.reason, [&] {
            return engine::Format("Data asset \"{0}\": {1}: {2}; {3}", name,
                                  problem.path.empty() ? std::string("the whole file") : problem.path, problem.reason,
                                  problem.consequence);
        });
    return true;
}

std::shared_ptr<LevelPhase> RecordOfKind(const std::string& kind) {
    if (kind == "ChoiceLevelPhase") return std::make_shared<ChoiceLevelPhase>();
    if (kind == "FoilLevelPhase") return std::make_shared<FoilLevelPhase>();
    if (kind == "CrashLevelPhase") return std::make_shared<CrashLevelPhase>();
    if (kind == "CapsuleLevelPhase") return std::make_shared<CapsuleLevelPhase>();
    if (kind == "LinkLevelPhase") return std::make_shared<LinkLevelPhase>();
    if (kind == "StickerLevelPhase") return std::make_shared<StickerLevelPhase>();
    return nullptr;
}

// A definition's records with their templates loaded. A definition with a record whose template
// does not load is no level at all: played, it would stop at that step, and skipping the step
// would leave the later ones without what it hands on.
std::shared_ptr<LevelData> LoadLevel(const engine::AssetReference& reference, const std::string& name) {
    LevelFile file;
    if (!ReadJsonAsset(Assets().LoadAsync<Json>(reference), name, file)) return nullptr;
    auto level = std::make_shared<LevelData>();
    for (size_t i = 0; i < file.levelPhases.size(); ++i) {
        const LevelPhaseFile& written = file.levelPhases[i];
        std::shared_ptr<LevelPhase> record = RecordOfKind(written.kind);
        if (!record) {
            engine::Log::Error(engine::Format("Level \"{0}\": levelPhases[{1}].kind \"{2}\" is not a kind of level phase; "
                                              "it is read as ChoiceLevelPhase", name, i, written.kind));
            record = std::make_shared<ChoiceLevelPhase>();
        }
        record->isInWidget = written.isInWidget;
        auto phase = Assets().LoadAsync<engine::ObjectTemplate>(written.phase).WaitForCompletion();
        if (!phase) {
            engine::Log::Error(engine::Format("Level \"{0}\": levelPhases[{1}] has no phase template; the level is left out", name, i));
            return nullptr;
        }
        record->phase = *phase;
        level->levelPhases.push_back(std::move(record));
    }
    return level;
}

// The entries of a database file, loaded by `load`; those that do not load are left out.
template <typename T, typename LoadEntry>
std::vector<std::shared_ptr<T>> LoadDatabase(const char* databaseName, LoadEntry load) {
    std::vector<std::shared_ptr<T>> entries;
    DatabaseFile file;
    if (!ReadJsonAsset(Assets().LoadAsync<Json>(databaseName), databaseName, file)) {
        engine::Log::Error(engine::Format("Database \"{0}\" did not load; it is empty", databaseName));
        return entries;
    }
    for (size_t i = 0; i < file.datas.size(); ++i) {
        const engine::AssetReference& reference = file.datas[i];
        if (auto entry = load(reference, AssetName(reference, engine::Format("{0}.datas[{1}]", databaseName, i))))
            entries.push_back(std::move(entry));
        else engine::Log::Error(engine::Format("Database \"{0}\": datas[{1}] ({2}) did not load; it is left out", databaseName, i,
                                               reference.guid()));
    }
    return entries;
}

} // namespace

std::shared_ptr<DatabaseCollection> DatabaseFiles::Load() {
    auto collection = std::make_shared<DatabaseCollection>();
    collection->levelDatabase = std::make_shared<LevelsDatabase>();
    collection->levelDatabase->datas = LoadDatabase<LevelData>(kLevelsDatabase, LoadLevel);
    collection->stickerSetsDatabase = std::make_shared<StickerSetDatabase>();
    collection->stickerSetsDatabase->datas = LoadDatabase<StickerSetData>(
        kStickerSetDatabase, [](const engine::AssetReference& reference, const std::string&) {
            return Assets().LoadAsync<StickerSetData>(reference).WaitForCompletion();
        });
    return collection;
}
