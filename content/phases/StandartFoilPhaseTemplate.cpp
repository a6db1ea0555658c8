#include "content/phases/StandartFoilPhaseTemplate.h"

#include "content/phases/ChocolateEggRows.h"
#include "content/phases/FoilEffects.h"
#include "content/phases/FoilLanding.h"
#include "content/phases/FoilPackTemplate.h"
#include "content/phases/PhaseViewTemplate.h"
#include "content/templates/EggHolderTemplate.h"
#include "content/templates/SceneObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/foil/StandartFoilPhase.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr Vector3 kToViewer{0, 0, -1};

// The cup turns the egg round for the back pack; the egg and its foil are its children, about
// its origin.
Transform& AddEggSpot(Transform& phase) {
    GameObject& cup = EggHolderTemplate::Build();
    cup.SetName("EggSpot");
    cup.transform().SetParent(&phase, false);
    cup.transform().SetLocalPosition(StandartFoilPhaseTemplate::kEggCentre);
    return cup.transform();
}

// Each wrapper, once off the egg, lands on the variant's own ground rather than in the cup.
std::vector<engine::Ref<Foil>> Landing(const std::vector<Foil*>& foils, Transform& table) {
    for (Foil* foil : foils) {
        auto& landing = foil->gameObject().AddComponent<FoilLanding>();
        landing.foil = foil;
        landing.table = &table;
    }
    return {foils.begin(), foils.end()};
}

} // namespace

GameObject& StandartFoilPhaseTemplate::Build() {
    GameObject& root = GameObject::Create("StandartFoilPhase");
    Transform& phase = root.transform();
    auto& variant = root.AddComponent<StandartFoilPhase>();
    GameObject& effects = SceneObjects::Child(phase, "Effects");

    variant.phaseView = &PhaseViewTemplate::Add(phase, kEggCentre);
    Transform& spot = AddEggSpot(phase);
    variant.eggSpot = &spot;
    variant.chocolateEggPlace = &SceneObjects::Child(spot, "ChocolateEggPlace").transform();

    FoilPackTemplate::Settings settings;
    settings.toViewer = kToViewer;
    const FoilPackTemplate::Packs packs = FoilPackTemplate::Build(spot, settings);
    variant.firstFoilPack = packs.front;
    variant.secondFoilPack = packs.back;
    variant.foilPairs = {{Landing(packs.frontFoils, phase)}, {Landing(packs.backFoils, phase)}};
    // What the chosen egg turns into once it has landed in the cup.
    variant.eggParts = {&variant.chocolateEggPlace->gameObject(), &packs.front->gameObject(), &packs.back->gameObject()};

    for (engine::ParticleSystem* fx : FoilEffects::CompleteFxes(effects, kEggCentre, kToViewer)) variant.completeFxes.push_back(fx);
    variant.tutorialRepeatDelay = 3;
    variant.targetEggScale = 1.39f;
    variant.chocolateEggSets = ChocolateEggRows::All();
    variant.vibrationPalleteType = VibrationInitiator::VibrationPalleteType::StandartFoil;
    return root;
}
