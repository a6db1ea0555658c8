/*
 * Gathers the content's object templates into one list and registers them with the engine. An
 * entry pairs a name with a function that builds the object, so collecting the list builds no
 * objects; that waits until a template is used. Entries for sets, toys, rooms and shelf views come
 * from loops over their art tables, the rest are written out by name. The list is made on first
 * use and kept, and registration walks it once before adding the materials, data loaders and
 * shaders that go with it.
 */
#include "content/templates/ContentTemplates.h"

#include "content/interface/SaveKeeperTemplate.h"
#include "content/look/StickerMaterials.h"
#include "content/phases/ChoicePhaseTemplate.h"
#include "content/phases/DispatcherTemplate.h"
#include "content/phases/FoilPrints.h"
#include "content/phases/LinkPhaseTemplate.h"
#include "content/phases/LocationPhaseTemplate.h"
#include "content/phases/RocketCapsulePhaseTemplate.h"
#include "content/phases/StandartCapsulePhaseTemplate.h"
#include "content/phases/StandartCrashPhaseTemplate.h"
#include "content/phases/StandartFoilPhaseTemplate.h"
#include "content/phases/StickerPhaseTemplate.h"
#include "content/scene/CollectionContent.h"
#include "content/scene/StartupContent.h"
#include "content/templates/BakedStickerTemplate.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/EggHolderTemplate.h"
#include "content/templates/EggTemplate.h"
#include "content/templates/FinishShineTemplate.h"
#include "content/templates/FragmentCapsuleTemplate.h"
#include "content/templates/HingeCapsuleTemplate.h"
#include "content/templates/RocketCapsuleTemplate.h"
#include "content/templates/RoomTemplate.h"
#include "content/templates/SetShelfTemplate.h"
#include "content/templates/ShelfKeeperTemplate.h"
#include "content/templates/StickerTemplate.h"
#include "content/templates/ToyCapsuleTemplate.h"
#include "content/templates/ToyMalletTemplate.h"
#include "content/templates/VoxelCapsuleTemplate.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "content/templates/rooms/RoomThemes.h"
#include "content/templates/toys/ToyBuilder.h"
#include "engine/assets/ObjectTemplates.h"
#include "game/core/DataAssetLoaders.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "game/phases/crash/CrashPhase.h"
#include "game/phases/foil/FoilPhase.h"

using engine::GameObject;

namespace {

// The dispatchers' own type serves only a level played without a choice, as step-by-step tests
// play it: a shipped set's, so that it has its rows.
constexpr ModelSetType kUnchosenSetType = Heroes;

// A template built the same each time from constants, big enough that the scene builds the next
// instance ahead rather than in the frame that shows it.
engine::ObjectTemplate WithSpare(std::string name, std::function<GameObject&()> build) {
    // The last field asks for the spare; entries pushed as a bare name and builder do not ask for
    // one.
    return {std::move(name), std::move(build), true};
}

std::vector<engine::ObjectTemplate> CollectTemplates() {
    std::vector<engine::ObjectTemplate> templates;
    // The builders below run long after this loop ends. They may hold the set and toy by reference
    // only because these live in the static table of CollectionArt; a loop over a temporary copy
    // would leave them dangling.
    for (const SetArt& set : CollectionArt::Sets()) {
        templates.push_back({"Egg_" + set.setType, [&set]() -> GameObject& { return EggTemplate::Build(set); }});
        templates.push_back({"Shelf_" + set.setType, [&set]() -> GameObject& { return SetShelfTemplate::Build(set); }});
        // A toy goes in under its bare name, without a prefix such as "Egg_", so it shares one
        // list of names with the fixed entries further down. Its builder also needs the set's
        // type, to attach the right sticker set.
        for (const ToyArt& toy : set.toys)
            templates.push_back(
                {toy.name, [&set, &toy]() -> GameObject& { return ToyBuilder::WithStickerSet(toy.build(), set.setType); }});
    }
    // Here the loop variable is itself a pointer, gone after each round, so the lambda copies it
    // instead of capturing by reference.
    for (const RoomTemplate::Theme* theme : {&RoomTemplate::Pastel(), &RoomTemplate::Mint()})
        templates.push_back({theme->name, [theme]() -> GameObject& { return RoomTemplate::Build(*theme); }});
    // The name comes from RoomBuilder rather than being spelled out here, so that code asking for
    // a set's room can form the same name from the set type.
    for (const RoomTheme& theme : RoomThemes::All())
        templates.push_back(
            {RoomBuilder::TemplateName(theme.setType), [&theme]() -> GameObject& { return RoomBuilder::Build(theme); }});
    templates.push_back(WithSpare(ShelfKeeperTemplate::kName, ShelfKeeperTemplate::Build));
    // As with the sets, each builder keeps a reference to its view, so the table behind Views()
    // has to outlive the templates.
    for (const ShelfKeeperTemplate::ViewLook& view : ShelfKeeperTemplate::Views())
        templates.push_back({ShelfKeeperTemplate::ShelfObjectName(view),
                             [&view]() -> GameObject& { return ShelfKeeperTemplate::BuildShelfObject(view); }});
    templates.push_back({CollectionContent::kPlaceItemFx, CollectionContent::BuildPlaceItemFx});
    // StartupContent loads this by its own constant, kFinishShine. If the two strings differ, the
    // load finds nothing and the model-set system's final shine stays unset.
    templates.push_back({"FinishShine", FinishShineTemplate::Build});
    // The shell is built in steps, pausing after every 30 tiles: 100 tiles would pause after 30,
    // 60 and 90, then link neighbours and add the egg component in the last step.
    templates.push_back(engine::ObjectTemplate::InSteps("ChocolateShell", ChocolateShellTemplate::BuildInSteps, true));
    templates.push_back({"ToyMallet", ToyMalletTemplate::Build});
    templates.push_back({"EggHolderCup", EggHolderTemplate::Build});
    templates.push_back({"ToyCapsule", ToyCapsuleTemplate::Build});
    templates.push_back({"HingeCapsule", HingeCapsuleTemplate::Build});
    templates.push_back({"FragmentCapsule", FragmentCapsuleTemplate::Build});
    templates.push_back({"VoxelCapsule", VoxelCapsuleTemplate::Build});
    // This builder returns a structure rather than an object, so the lambda picks out its root to
    // fit the signature.
    templates.push_back({"RocketCapsule", []() -> GameObject& { return RocketCapsuleTemplate::Build().root; }});
    templates.push_back({"DorvikSaveKeeper", SaveKeeperTemplate::Build});
    // The dispatcher is given the name and type of the links asset that StartupContent also loads
    // into the model-set system, so both read the same rows. Changing the asset's type means
    // changing it in both places.
    templates.push_back({"FoilPhase", []() -> GameObject& {
        return DispatcherTemplate::Build<FoilPhase, Code::Data::FoilPhaseLinksData>("FoilPhase", StartupContent::kFoilPhases, kUnchosenSetType);
    }});
    templates.push_back({"CrashPhase", []() -> GameObject& {
        return DispatcherTemplate::Build<CrashPhase, Code::Data::CrashPhaseLinksData>("CrashPhase", StartupContent::kCrashPhases, kUnchosenSetType);
    }});
    // "CrashPhase" and "StandartCrashPhase" are separate templates: the first is a dispatcher, the
    // second a phase with a spare. The foil and capsule entries follow the same pattern.
    templates.push_back(WithSpare("StandartCrashPhase", StandartCrashPhaseTemplate::Build));
    templates.push_back(WithSpare("StandartFoilPhase", StandartFoilPhaseTemplate::Build));
    templates.push_back({"CapsulePhase", []() -> GameObject& {
        return DispatcherTemplate::Build<CapsulePhase, Core::Data::CapsulePhaseLinksData>("CapsulePhase", StartupContent::kCapsulePhases,
                                                                                          kUnchosenSetType);
    }});
    templates.push_back(WithSpare("StandartCapsulePhase", StandartCapsulePhaseTemplate::Build));
    templates.push_back(WithSpare("FragmentCapsulePhase", StandartCapsulePhaseTemplate::BuildFragment));
    templates.push_back(WithSpare("VoxelCapsulePhase", StandartCapsulePhaseTemplate::BuildVoxel));
    templates.push_back(WithSpare("RocketCapsulePhase", RocketCapsulePhaseTemplate::Build));
    templates.push_back(WithSpare("LinkPhase", LinkPhaseTemplate::Build));
    templates.push_back(WithSpare("StickerPhase", StickerPhaseTemplate::Build));
    templates.push_back(WithSpare("LocationPhase", LocationPhaseTemplate::Build));
    templates.push_back(WithSpare("ChoicePhase", ChoicePhaseTemplate::Build));
    templates.push_back({"Sticker", StickerTemplate::Build});
    // Its decal takes its scale from StickerTemplate, so a change to the projector there also
    // changes how saved stickers fit.
    templates.push_back({"BakedSticker", BakedStickerTemplate::Build});
    return templates;
}

} // namespace

// The list is built on the first call, and later calls return the same one. Calling this alone
// registers nothing.
const std::vector<engine::ObjectTemplate>& ContentTemplates::All() {
    static const std::vector<engine::ObjectTemplate> templates = CollectTemplates();
    return templates;
}

void ContentTemplates::Register() {
    // The initialiser of a local static runs once, even if several threads arrive together; the
    // others wait until it has finished. Should a step throw, the static stays unset and the next
    // call starts again from the first template.
    static const bool registered = [] {
        for (const engine::ObjectTemplate& objectTemplate : All())
            engine::ObjectTemplates::Register(objectTemplate);
        FoilPrints::Register();
        ShelfKeeperTemplate::RegisterProjectionMaterials();
        // The toys load their sticker sets, data assets, as they are built.
        DataAssetLoaders::Register();
        // The shader warm-up finds the sticker looks by name.
        StickerMaterials::RegisterShaders();
        // The value carries no meaning; the static just needs something to hold.
        return true;
    }();
    (void)registered;
}
