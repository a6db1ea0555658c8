/*
 * Builds the world that tests of the foil variant run in, and gives them short calls for setting
 * it up and playing it. The constructor readies vibration and sound, CreateVariant assembles the
 * variant with its packs, foils and egg rows, and StartVariant takes it through Initialize and
 * Play while counting completions. The touch helpers raise InputHandler's static events with one
 * shared pointer record, so they act on whichever listeners are subscribed at that moment. Chosen
 * sets and stashed eggs go into the static GameStash, and should be put there before the code that
 * reads them runs.
 */
#include "tests/game/phases/foil/FoilVariantFixture.h"

#include <cstdio>
#include <set>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MaterialAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/InputHandler.h"
#include "game/interface/VibrationInitiator.h"

namespace foiltest {

namespace {

using phasetest::Child;

// Makes one wrapper under a pack, one unit above it, with the "time" parameter its animator needs.
// The foils of a variant share the same `authored` material instance, so a test can tell by
// identity whether a foil still wears it.
Foil& AddFoil(const std::string& name, engine::GameObject& pack, const std::shared_ptr<engine::Material>& authored) {
    auto controller = std::make_shared<engine::AnimatorController>("peel");
    controller->AddFloat("time");
    engine::GameObject& object = Child(name, pack, {0, 1, 0});
    object.AddComponent<engine::Animator>().SetController(controller);
    Foil& foil = object.AddComponent<Foil>();
    auto& outside = Child("outside", object).AddComponent<engine::SkinnedMeshRenderer>();
    outside.SetSharedMaterial(authored);
    foil.skinnedMeshOutside = &outside;
    return foil;
}

} // namespace

FoilVariantFixture::FoilVariantFixture() : VariantFixture("Foil") {
    VibrationInitiator::VibrationPallete pallete;
    pallete.vibrationPalleteType = VibrationInitiator::VibrationPalleteType::StandartFoil;
    pallete.androidFrameDelay = kFrameDelay;
    // A default palette stands before the foil one, so code that took the first entry instead of
    // matching the type would get the wrong palette.
    vibration->vibrationPalletes = {VibrationInitiator::VibrationPallete{}, pallete};

    BuildSound(8, [this](Sound& service) {
        service.eggSounds.foilSingle = Group("foil", {Clip("foil", 1)});
        service.eggSounds.flipEgg = Group("flip", {flipClip});
        service.uISounds.foilPhaseComplete = Group("complete", {completeClip});
    });
    Settle();
}

std::shared_ptr<engine::ObjectTemplate> FoilVariantFixture::EggTemplate(const std::string& name) {
    auto egg = std::make_shared<engine::ObjectTemplate>();
    egg->name = name;
    // The name is captured by copy because the template calls this function after EggTemplate has
    // returned.
    egg->build = [name]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name);
        root.transform().SetLocalScale({3, 3, 3}); // saved at another scale
        return root;
    };
    return egg;
}

ChocolateEggSet FoilVariantFixture::EggRow(ModelSetType type, const std::string& name) {
    ChocolateEggSet row;
    row.setType = type;
    row.chocolateEggPrefab = EggTemplate(name);
    return row;
}

VariantShape FoilVariantFixture::Standard() {
    VariantShape shape;
    shape.eggRows = {EggRow(Monsters, "MonstersEgg")};
    return shape;
}

StandartFoilPhase& FoilVariantFixture::CreateVariant(VariantShape shape) {
    engine::ObjectTemplate variantTemplate;
    variantTemplate.name = "StandartFoilPhase";
    // The shape and the material are captured by value, so the builder holds no pointer to the
    // fixture or to this call's arguments.
    variantTemplate.build = [shape, material = authored]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create("StandartFoilPhase");
        auto& variant = root.AddComponent<StandartFoilPhase>();
        variant.phaseView = &Child("view", root, {0, 0, -6}).AddComponent<engine::Camera>();
        engine::GameObject& spot = Child("eggSpot", root);
        variant.eggSpot = &spot.transform();
        engine::GameObject& front = Child("firstFoilPack", spot);
        engine::GameObject& back = Child("secondFoilPack", spot);
        variant.firstFoilPack = &front.transform();
        variant.secondFoilPack = &back.transform();
        std::vector<StandartFoilPhase::FoilPair> pairs(2);
        for (int i = 0; i < shape.frontFoils; ++i) pairs[0].foilPair.emplace_back(&AddFoil("front", front, material));
        for (int i = 0; i < shape.backFoils; ++i) pairs[1].foilPair.emplace_back(&AddFoil("back", back, material));
        // Cuts or extends the list after both packs are filled. With `pairs` at 1 the back foils
        // still stand in the scene but are not listed, and with 3 the last pair is empty.
        pairs.resize(static_cast<size_t>(shape.pairs));
        variant.foilPairs = pairs;
        variant.chocolateEggPlace = &Child("chocolateEggPlace", spot, {0, 0.2f, 0}).transform();
        variant.eggParts = {&Child("eggPart", spot)};
        auto& fx = Child("completeFx", root).AddComponent<engine::ParticleSystem>();
        // Keeps the effect still until something plays it, so a running effect means that it was
        // started on purpose.
        fx.main().playOnAwake = false;
        variant.completeFxes = {&fx};
        variant.chocolateEggSets = shape.eggRows;
        variant.vibrationPalleteType = VibrationInitiator::VibrationPalleteType::StandartFoil;
        // Built inactive, so the variant stays off until it is switched on.
        root.SetActive(false);
        return root;
    };
    engine::GameObject& created = engine::Instantiate(variantTemplate);
    return *created.GetComponent<StandartFoilPhase>();
}

StandartFoilPhase& FoilVariantFixture::StartVariant(VariantShape shape) {
    StandartFoilPhase& variant = CreateVariant(std::move(shape));
    variant.Initialize(record);
    // Subscribed before Play, so a completion raised from inside Play is counted too.
    variant.OnComplete().Add([this] { ++completions; });
    variant.Play();
    return variant;
}

void FoilVariantFixture::ChooseSet(ModelSetType type, const std::vector<std::string>& materials) {
    ChooseSet(type);
    // Writes into the set the one-argument overload has just chosen, so that call must come first.
    // The order of the guids is kept.
    for (const std::string& guid : materials) GameStash::set->foilMaterials.emplace_back(guid);
}

std::string FoilVariantFixture::FoilMaterial(const std::string& name) {
    // The table of code-made materials lives for the process: a name is registered once.
    static std::set<std::string> registered;
    if (registered.insert(name).second)
        engine::MaterialAssets::Register(name, [name] { return std::make_shared<engine::Material>(nullptr, name); });
    static int catalogued = 0;
    char guid[33];
    // One letter and 31 zero-padded digits make 32 characters, and the terminator fills the buffer
    // of 33. The counter rises on every call, so asking twice for one name gives two different
    // guids.
    std::snprintf(guid, sizeof guid, "e%031d", ++catalogued);
    // Unlike the process-wide material table, the catalog belongs to the current world's scene, so
    // an entry is made on every call.
    EXPECT_TRUE(world.scene().System<engine::AssetSystem>().catalog().Register(guid, name, "material", name));
    return guid;
}

engine::GameObject& FoilVariantFixture::StashEgg(engine::Vector3 position) {
    engine::GameObject& egg = engine::GameObject::Create("ChosenEgg");
    egg.transform().SetPosition(position);
    Child("Body", egg).AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "egg"));
    GameStash::eggFromChoice = &egg;
    return egg;
}

std::string FoilVariantFixture::EggName(const StandartFoilPhase& variant) {
    return variant.chocolateEgg ? variant.chocolateEgg->name() : "(no egg)";
}

// Pack 0 is the front one and any other number means the back. Inactive objects are included, so
// wrappers that have finished and switched themselves off are still returned.
std::vector<Foil*> FoilVariantFixture::Pack(const StandartFoilPhase& variant, int pack) {
    engine::Transform* parent = pack == 0 ? variant.firstFoilPack.get() : variant.secondFoilPack.get();
    return parent->gameObject().GetComponentsInChildren<Foil>(true);
}

void FoilVariantFixture::Drag(float deltaY) {
    pointer.delta = {0, deltaY};
    InputHandler::OnTouchDrag.Raise(pointer);
}

void FoilVariantFixture::Up() {
    // The movement is zeroed first, because the shared pointer would otherwise carry the last
    // drag's delta into the release.
    pointer.delta = {};
    InputHandler::OnTouchUp.Raise(pointer);
}

void FoilVariantFixture::Tap() {
    Down();
    Up();
}

void FoilVariantFixture::Swipe() {
    Down();
    // Half the screen height in one drag, in the negative y direction: -500 on a screen 1000 high.
    Drag(-0.5f * static_cast<float>(engine::Screen::height()));
    Up();
    // Runs slightly past the full swipe duration, so the swipe has ended by the time this returns.
    world.StepSeconds(StandartFoilPhase::bigSwipeDuration + 0.1);
}

bool FoilVariantFixture::FoilEggShowed() const { return PlayerData::Instance()->tutorials.Value().foilEggShowed; }

void FoilVariantFixture::MarkFoilEggShowed() {
    PlayerData::Instance()->tutorials.EditValue().foilEggShowed = true;
    PlayerData::Instance()->tutorials.Save();
}

} // namespace foiltest
