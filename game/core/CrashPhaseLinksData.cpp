/*
 * Answers which crash phase to load for a set type through the lookup in PhaseTyped, over rows
 * that ReadDataAsset fills from JSON.
 */
#include "game/core/CrashPhaseLinksData.h"

#include "engine/core/TypeName.h"
#include "game/core/DataAssetReader.h"

namespace Code::Data {

engine::Sequence CrashPhaseLinksData::LoadPhase(ModelSetType type) const {
    return PhaseTyped<ICrashPhase>::LoadFirstOfType(crashPhases, type, engine::TypeNames::FullName<CrashPhaseLinksData>());
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, CrashPhaseLinksData& registry) {
    if (!reader.ExpectObject(json)) return false;
    // Problems inside the list are noted in the reader and do not fail the asset; only JSON that
    // is not an object does.
    reader.Member(json, "crashPhases", registry.crashPhases);
    return true;
}

} // namespace Code::Data
