#include "content/phases/CapsulePhaseTemplate.h"

#include "content/phases/CrashEffects.h"
#include "content/phases/PhaseViewTemplate.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/toys/ToyBuilder.h"
#include "engine/render/Camera.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/capsule/CapsuleVariantFrame.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The first toy of a shipped set, with its own parts, slots and colliders; at the variant's
// origin, where a set's toy comes out too (at its template's own place).
LinkModel* StandInToy(engine::Transform& phase, size_t set) {
    const SetArt& art = CollectionArt::Sets()[set % CollectionArt::Sets().size()];
    GameObject& toy = ToyBuilder::WithStickerSet(art.toys.front().build(), art.setType);
    toy.transform().SetParent(&phase, false);
    toy.SetActive(false);
    return toy.GetComponent<LinkModel>();
}

} // namespace

void CapsulePhaseTemplate::Dress(CapsuleVariantFrame& variant, size_t standInSet) {
    engine::Transform& phase = variant.transform();
    variant.phaseView = &PhaseViewTemplate::Add(phase, kViewCentre);
    GameObject& effects = GameObject::Create("Effects");
    effects.transform().SetParent(&phase, false);
    engine::ParticleSystem& hold = CrashEffects::AimFx(effects);
    hold.transform().SetLocalPosition(kCapsuleCentre + Vector3(0, 0, -0.3f));
    variant.holdFx = &hold;
    variant.openFx = &CrashEffects::Confetti(effects, kCapsuleCentre + Vector3(0, 0.1f, -0.2f), 0.15f);
    // The epic toy earns a wider shower, from both sides.
    engine::ParticleSystem& epic = CrashEffects::Confetti(effects, kCapsuleCentre + Vector3(0, 0.1f, -0.2f), 0.35f);
    CrashEffects::Confetti(epic.gameObject(), Vector3(0, 0.2f, 0), 0.5f);
    variant.openEpicFx = &epic;
    variant.linkModel = StandInToy(phase, standInSet);
    // The capsule turns a little toward the player as it hands the toy out.
    variant.openRotateAngle = {0, 25, 0};
    variant.openRotateDuration = 0.35f;
    variant.delayToRotate = 0.15f;
    variant.tutorialRepeatDelay = 3;
}

void CapsulePhaseTemplate::Place(GameObject& root, GameObject& prop, Vector3 position) {
    prop.transform().SetParent(&root.transform(), false);
    prop.transform().SetLocalPosition(position);
}
