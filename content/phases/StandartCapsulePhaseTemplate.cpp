#include "content/phases/StandartCapsulePhaseTemplate.h"

#include <string>

#include "content/phases/CapsulePhaseTemplate.h"
#include "content/phases/CapsuleSoundGroups.h"
#include "content/scene/SoundContent.h"
#include "content/templates/FragmentCapsuleTemplate.h"
#include "content/templates/HingeCapsuleTemplate.h"
#include "content/templates/VoxelCapsuleTemplate.h"
#include "game/phases/capsule/CapsuleExploder.h"
#include "game/phases/capsule/StandartCapsulePhase.h"

using engine::GameObject;

namespace {

constexpr const char* kHoldSound = "eggSounds.standartCapsuleHold";

StandartCapsulePhase& Compose(GameObject& root, GameObject& prop, float openFxTime, size_t standInSet) {
    auto& variant = root.AddComponent<StandartCapsulePhase>();
    CapsulePhaseTemplate::Place(root, prop);
    // Looked up on the prop itself, so each prop template must put its Capsule on the object it
    // returns.
    variant.capsule = prop.GetComponent<Capsule>();
    CapsulePhaseTemplate::Dress(variant, standInSet);
    // Set after Dress, so these values win over anything it may have put in the same fields.
    variant.openDetectTime = StandartCapsulePhaseTemplate::kOpenDetectTime;
    variant.openFxTime = openFxTime;
    variant.holdSound = SoundContent::GameGroup(kHoldSound);
    variant.openSound = SoundContent::GameGroup(CapsuleSoundGroups::kConfettiPop);
    return variant;
}

} // namespace

GameObject& StandartCapsulePhaseTemplate::Build() {
    GameObject& root = GameObject::Create("StandartCapsulePhase");
    Compose(root, HingeCapsuleTemplate::Build(), kHingeOpenFxTime, 0);
    return root;
}

GameObject& StandartCapsulePhaseTemplate::BuildFragment() {
    GameObject& root = GameObject::Create("FragmentCapsulePhase");
    GameObject& prop = FragmentCapsuleTemplate::Build();
    // The time is read from the built prop's exploder, so the pop stays with the blast when that
    // time is changed.
    Compose(root, prop, prop.GetComponent<CapsuleExploder>()->explodeTime, 1);
    return root;
}

GameObject& StandartCapsulePhaseTemplate::BuildVoxel() {
    GameObject& root = GameObject::Create("VoxelCapsulePhase");
    Compose(root, VoxelCapsuleTemplate::Build(), VoxelCapsuleTemplate::kScatterTime, 2);
    return root;
}
