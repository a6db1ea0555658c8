/*
 * Sets up the choice step in one of three poses. The plain and chosen poses instantiate the real
 * phase template and look through its own reference camera; the chosen one also adds an egg and,
 * shortly after, hands it to the choice point and shows the epic bubble. The letters pose does
 * without the phase and lines up one egg per set.
 */
#include "tests/lineup/ChoiceLineup.h"

#include "content/scene/SceneLook.h"
#include "content/scene/StartupContent.h"
#include "content/templates/CollectionArt.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataAssetLoaders.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "game/phases/choice/EpicBubble.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Gives null when the set has no egg template; Heap then fails, while Letters leaves that place
// empty.
engine::GameObject* Egg(const SetArt& set, Vector3 position, Quaternion rotation, engine::Transform* parent) {
    const engine::ObjectTemplate* eggTemplate = engine::ObjectTemplates::Find("Egg_" + set.setType);
    return eggTemplate ? &engine::Instantiate(*eggTemplate, position, rotation, parent) : nullptr;
}

bool Heap(bool chosen) {
    const engine::ObjectTemplate* phaseTemplate = engine::ObjectTemplates::Find("ChoicePhase");
    if (!phaseTemplate) return false;
    // The container reads the collection when it is created.
    DataAssetLoaders::Register();
    StartupContent::AddCollectionServices();
    engine::GameObject& root = engine::Instantiate(*phaseTemplate);
    auto& phase = *root.GetComponent<ChoicePhase>();
    const engine::Transform& view = phase.phaseView->transform();
    // The camera needs a target point, so one is taken a step ahead along the reference view's
    // forward axis.
    SceneLook::AddMainCamera(view.position(), view.position() + view.forward(), phase.phaseView->fieldOfView());
    ChoiceContainer& container = *root.GetComponentInChildren<ChoiceContainer>();
    // Scaled to zero so that the bubble is not seen in the plain heap; only the chosen pose calls
    // Show on it.
    phase.epicBubble->scaleBody->SetLocalScale(Vector3::zero());
    if (!chosen) return true;
    // The egg is created right at the choose centre, as a child of the container.
    engine::GameObject* egg = Egg(CollectionArt::Sets().front(), phase.choicePoint->chooseCenter->position(),
                                  phase.choicePoint->chooseCenter->rotation(), &container.transform());
    if (!egg) return false;
    ::Egg* picked = egg->GetComponent<::Egg>();
    ChoicePoint* point = phase.choicePoint.get();
    EpicBubble* bubble = phase.epicBubble.get();
    // The pick comes 0.1 s later, not during the build, when the phase's objects have only just
    // been created.
    engine::Tweens::DelayedCall(*point, 0.1f, [point, picked, bubble] {
        point->MagniteChooseable(*picked);
        bubble->Show(12.4f);
    });
    return true;
}

// Every set's egg, upright and still, its letters to the camera.
void Letters() {
    SceneLook::AddMainCamera({0, 2.4f, -8.2f}, {0, 2.2f, 0}, 40);
    const auto& sets = CollectionArt::Sets();
    for (size_t i = 0; i < sets.size(); ++i) {
        // Two columns filled row by row: the integer division i / 2 gives the row, so egg 0 stands
        // at (-0.6, 3.1) and egg 3 at (0.6, 1.65). The turn below changes sign with the column.
        Vector3 at((i % 2 == 0 ? -0.6f : 0.6f), 3.1f - static_cast<float>(i / 2) * 1.45f, 0);
        engine::GameObject* egg = Egg(sets[i], at, Quaternion::Euler(-8, i % 2 == 0 ? 12.0f : -12.0f, 0), nullptr);
        if (egg) egg->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
}

} // namespace

bool ChoiceLineup::Build(const std::string& pose) {
    if (pose == "letters") {
        Letters();
        return true;
    }
    // An empty pose is the plain heap, which is what the lineup passes for a bare "choice".
    if (pose.empty() || pose == "chosen") return Heap(pose == "chosen");
    return false;
}
