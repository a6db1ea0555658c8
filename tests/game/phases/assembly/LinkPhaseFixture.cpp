/*
 * Prepares the world that the link phase tests run in. The constructor resets the static stash,
 * then sets up sound, the tutorial overlay, the camera rig and fake assets. A test next picks
 * where the toy comes from with StashToy, ChooseSet or the presetToy option, and StartPhase then
 * builds the phase from a template and plays it. All three routes assign the fixture's `toy`, so
 * checks such as PartCentre read the toy in play.
 */
#include "tests/game/phases/assembly/LinkPhaseFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "tests/game/phases/VariantFixture.h"
#include "tests/game/support/CountedPhase.h"

namespace linktest {
namespace {

using Code::Utility::AddressablesUtility;
using engine::GameObject;
using phasetest::Child;

} // namespace

// GameStash is static and outlives a fixture, so leftovers from an earlier test are cleared first.
// The clips come from member initialisers, which have run before this body uses them.
LinkPhaseFixture::LinkPhaseFixture() : WorldPointer(world), fakes(world) {
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
    GameStash::disableUI = false;
    sound->uISounds.linkPhaseStart = Group("start", {startClip});
    sound->uISounds.crashPhaseComplete = Group("complete", {completeClip});
    sound->toy.pickUp = Group("pick", {pickClip});
    sound->toy.release = Group("release", {releaseClip});

    overlay = &phasetest::CreateTutorialHost<LinkTutorialScreen>(ui, "Link", tutorials);
    ui.Close();

    phasetest::CreateRig().transform().SetPosition({0, 0, -10});

    // The delayed tutorial unless a test asks for the first one.
    PlayerData::Instance()->tutorials.EditValue().linkModelShowed = true;

    using Mode = gametest::FakeAssets::Mode;
    // Only "Broken" fails to load. "Empty" loads, but unlike "Crab" it is given no build function
    // here.
    for (const char* name : {"Crab", "Broken", "Empty"})
        fakes.Add(name, std::string(name) == "Broken" ? Mode::Fails : Mode::Finishes, gametest::FakeAssets::Kind::Template);
    fakes.Add("Sticker", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Sprite);
    fakes.Add("Glitter", gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Texture);
    // The template must be loaded before it can be looked up and given its build function, hence
    // the step between request and lookup.
    AddressablesUtility::PreloadAssetAsync(fakes.TemplateReference("Crab"));
    fakes.Step();
    crabTemplate = AddressablesUtility::GetPreloadedAsset(fakes.TemplateReference("Crab"));
    // Runs when the template is instantiated, not here; assigning `toy` lets a test compare the
    // phase's model with the one built.
    crabTemplate->build = [this]() -> GameObject& {
        toy = BuildGrippableToy("CrabTemplate");
        return toy.model->gameObject();
    };
    world.Step();
    // Tests count log lines, so those from the setup are dropped.
    world.ClearLog();
}

LinkPhaseFixture::~LinkPhaseFixture() {
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
}

toytest::Toy LinkPhaseFixture::BuildGrippableToy(const std::string& name) {
    return BuildToy(name, {}, [](toytest::Toy& built) {
        for (LinkModelPart* part : built.parts)
            part->gameObject().AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    });
}

void LinkPhaseFixture::StashToy() {
    toy = BuildGrippableToy();
    GameStash::linkModel = toy.model;
}

// Puts a single toy in a new set, replacing any earlier one. Call it before StartPhase, which
// plays the phase at once.
void LinkPhaseFixture::ChooseSet(const std::string& toyName) {
    auto set = std::make_shared<ModelSet>();
    set->setType = Beach;
    auto model = std::make_shared<ModelInfo>();
    model->prefab = fakes.TemplateReference(toyName);
    set->modelInfos.push_back(model);
    GameStash::set = set;
}

LinkPhase& LinkPhaseFixture::StartPhase(PhaseOptions options) {
    engine::ObjectTemplate phaseTemplate{"LinkPhase", [this, options]() -> GameObject& {
        GameObject& root = GameObject::Create("LinkPhase");
        auto& built = root.AddComponent<LinkPhase>();
        built.phaseView = &Child("view", root, {0, 0, -10}).AddComponent<engine::Camera>();
        built.modelSpot = &Child("stand", root, kModelSpot).transform();
        built.partLinker = &Child("linker", root).AddComponent<PartLinker>();
        built.partLinker->gripMask = engine::Layers::GetMask("choose");
        built.partLinker->rayMoveMask = engine::Layers::GetMask("Default");
        built.partLinker->gripOffset = {0, 0, -0.5f};
        // The wall is 0.02 thick and centred at 0.51, so its near face is 0.51 - 0.01 = 0.5; the
        // grip offset of -0.5 then brings a dragged part to z = 0.
        GameObject& wall = Child("wall", root, {0, 0, 0.51f});
        wall.AddComponent<engine::BoxCollider>().SetSize({40, 40, 0.02f});
        built.partsContainer = &Child("pads", root).AddComponent<ModelPartsContainer>();
        for (int i = 0; i < options.spots; ++i) {
            GameObject& spot = Child("spot " + std::to_string(i), built.partsContainer->gameObject(),
                                     {2.0f * static_cast<float>(i) - 2, -2, 0});
            // spotChildren may be shorter than the number of spots; the remaining spots get no
            // children.
            if (static_cast<size_t>(i) < spotChildren.size())
                for (const std::string& name : spotChildren[static_cast<size_t>(i)]) Child(name, spot);
            built.partsContainer->spots.emplace_back(&spot.transform());
        }
        auto& fx = Child("confetti", root).AddComponent<engine::ParticleSystem>();
        // Off, so that a playing effect shows the phase started it.
        fx.main().playOnAwake = false;
        built.completeFxes.emplace_back(&fx);
        if (options.presetToy) {
            toy = BuildGrippableToy("preset");
            toy.model->transform().SetParent(&root.transform(), false);
            toy.model->gameObject().SetActive(false);
            built.linkModel = toy.model;
        }
        return root;
    }};
    phase = engine::Instantiate(phaseTemplate).GetComponent<LinkPhase>();
    // Plain pointers into the phase's objects: unlike the `phase` reference, they don't become
    // null when the phase is cleared.
    linker = phase->partLinker.get();
    container = phase->partsContainer.get();
    completeFx = phase->completeFxes.front().get();
    // onComplete is handed over here, so a test sets it before calling StartPhase.
    gametest::PlayCounted(*phase, record, completions, onComplete);
    return *phase;
}

engine::Vector3 LinkPhaseFixture::PartCentre(int i) const { return toy.part(i).Renderer()->bounds().center; }

int LinkPhaseFixture::Plays(const std::shared_ptr<engine::AudioClip>& clip) const { return VoicesOf(clip); }

} // namespace linktest
