#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"

namespace Code::Data {

// Which foil variant serves which set type.
class FoilPhaseLinksData {
public:
    // Loads the template of the type's row (see PhaseTyped::LoadFirstOfType).
    engine::Sequence LoadPhase(ModelSetType type) const;

    std::vector<PhaseTyped<IFoilPhase>> foilPhases;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, FoilPhaseLinksData& registry);

} // namespace Code::Data
