#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/core/PhaseTyped.h"

namespace Code::Data {

// Which crash variant serves which set type.
class CrashPhaseLinksData {
public:
    // Loads the template of the type's row (see PhaseTyped::LoadFirstOfType).
    engine::Sequence LoadPhase(ModelSetType type) const;

    std::vector<PhaseTyped<ICrashPhase>> crashPhases;
};

bool ReadDataAsset(DataAssetReader& reader, const nlohmann::ordered_json& json, CrashPhaseLinksData& registry);

} // namespace Code::Data
