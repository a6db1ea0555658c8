/*
 * Answers which capsule phase to load for a set type by passing its rows to the lookup in
 * PhaseTyped; the rows are filled from JSON by ReadDataAsset.
 */
#include "game/core/CapsulePhaseLinksData.h"

#include "engine/core/TypeName.h"
#include "game/core/DataAssetReader.h"

namespace Core::Data {

engine::Sequence CapsulePhaseLinksData::LoadPhase(ModelSetType type) const {
    return PhaseTyped<ICapsulePhase>::LoadFirstOfType(capsulePhases, type, engine::TypeNames::FullName<CapsulePhaseLinksData>());
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, CapsulePhaseLinksData& registry) {
    if (!reader.ExpectObject(json)) return false;
    // The result of this read does not matter to the return value: a missing or malformed list
    // leaves the rows as they were.
    reader.Member(json, "capsulePhases", registry.capsulePhases);
    return true;
}

} // namespace Core::Data
