#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"

namespace Core::Data {

// Which capsule variant serves which set type.
class CapsulePhaseLinksData {
public:
    // Loads the template of the type's row (see PhaseTyped::LoadFirstOfType).
    engine::Sequence LoadPhase(ModelSetType type) const;

    std::vector<PhaseTyped<ICapsulePhase>> capsulePhases;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, CapsulePhaseLinksData& registry);

} // namespace Core::Data
