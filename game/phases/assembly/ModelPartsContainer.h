#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Transform;
}
class LinkModelPart;

// The row of spots the loose parts are laid on; a part grows as it is dragged away from its spot.
class ModelPartsContainer : public engine::Behaviour {
public:
    static constexpr float kSettleDuration = 1;
    // The distance at which a part reaches its full size.
    static constexpr float kScaleDistance = 1.5f;

    // One a part, in the order of the toy's useable parts.
    std::vector<engine::Ref<engine::Transform>> spots;
    std::vector<engine::Ref<LinkModelPart>> linkParts;
    bool isInitialized = false;

    void InitializeParts(const std::vector<engine::Ref<LinkModelPart>>& parts, bool immediate);

protected:
    void OnUpdate() override;

private:
    void ClearSpots();
    engine::Sequence SettleLayOut();

    engine::SequenceHandle settling;
};
