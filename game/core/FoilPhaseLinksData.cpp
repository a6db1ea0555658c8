/*
 * Hands a set type to PhaseTyped to load the matching foil phase, and fills the rows it searches
 * from JSON. LoadPhase depends on foilPhases having been read before.
 */
#include "game/core/FoilPhaseLinksData.h"

#include "engine/core/TypeName.h"
#include "game/core/DataAssetReader.h"

namespace Code::Data {

engine::Sequence FoilPhaseLinksData::LoadPhase(ModelSetType type) const {
    return PhaseTyped<IFoilPhase>::LoadFirstOfType(foilPhases, type, engine::TypeNames::FullName<FoilPhaseLinksData>());
}

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, FoilPhaseLinksData& registry) {
    if (!reader.ExpectObject(json)) return false;
    reader.Member(json, "foilPhases", registry.foilPhases);
    return true;
}

} // namespace Code::Data
