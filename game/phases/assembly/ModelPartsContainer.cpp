/*
 * Lays a toy's loose parts on a row of spots and then scales each one by how far it has moved from
 * its spot. InitializeParts empties the spots, pairs parts and spots by index and lets each part
 * set itself up on its spot. OnUpdate does nothing until isInitialized is set: at once for an
 * immediate lay-out, otherwise by SettleLayOut after its wait.
 */
#include "game/phases/assembly/ModelPartsContainer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/sequence/Awaitables.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"

namespace {

std::string ToyName(const std::vector<engine::Ref<LinkModelPart>>& parts) {
    for (const auto& part : parts)
        if (const LinkModel* toy = part ? part->GetComponentInParent<LinkModel>() : nullptr)
            return toy->gameObject().name();
    return "?";
}

} // namespace

void ModelPartsContainer::InitializeParts(const std::vector<engine::Ref<LinkModelPart>>& parts, bool immediate) {
    ClearSpots();
    if (parts.size() > spots.size())
        engine::Log::Error(gameObject().name() + ": the toy '" + ToyName(parts) + "' has " +
                           std::to_string(parts.size()) + " parts for " + std::to_string(spots.size()) +
                           " spots; the extra parts are not laid out");
    const size_t laid = std::min(parts.size(), spots.size());
    // With 7 parts and 5 spots the first 5 are kept. A null part stays in the list, so the ones
    // after it keep their own spots.
    linkParts.assign(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(laid));
    for (size_t i = 0; i < laid; ++i)
        if (linkParts[i] && spots[i]) linkParts[i]->SetupTransform(*spots[i], immediate);
    isInitialized = immediate;
    // A wait left from an earlier lay-out would otherwise set isInitialized before the new one has
    // settled.
    settling.Stop();
    if (!immediate) settling = StartSequence(SettleLayOut());
}

// Whatever an earlier lay-out or the template left on a spot.
void ModelPartsContainer::ClearSpots() {
    for (const auto& spot : spots)
        if (spot && spot->childCount() > 0) engine::Destroy(spot->GetChild(0)->gameObject());
}

engine::Sequence ModelPartsContainer::SettleLayOut() {
    co_await engine::Wait(kSettleDuration);
    isInitialized = true;
}

void ModelPartsContainer::OnUpdate() {
    if (!isInitialized) return;
    for (size_t i = 0; i < linkParts.size() && i < spots.size(); ++i) {
        LinkModelPart* part = linkParts[i].get();
        if (!part || !spots[i] || part->IsConnected() || part->IsInAim()) continue;
        const float distance = engine::Vector3::Distance(spots[i]->position(), part->transform().position());
        // At 0.75 from the spot the ratio is 0.5 and at 3 it is 2; it is not clamped here.
        part->UpdateScale(distance / kScaleDistance);
    }
}
