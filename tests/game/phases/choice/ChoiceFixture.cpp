/*
 * Builds the scene the choice tests run in and turns steps such as gripping or dropping an egg
 * into pointer input and world frames. The constructor sets up sound, screens, camera rig, wall,
 * floor and set system; a test then adds sets, may mark toys as collected, and starts the phase,
 * whose heap takes its eggs from those sets. Sets, saved items and the view pose therefore have to
 * be in place before the phase is made. Much of the game state lives in statics and singletons, so
 * construction and destruction both reset it.
 */
#include "tests/game/phases/choice/ChoiceFixture.h"

#include "content/scene/GameLayers.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/AddressablesStaticCatalog.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/Runtime.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/SettingsScreen.h"
#include "tests/game/support/CountedPhase.h"

namespace choicetest {
namespace {

using engine::GameObject;
using phasetest::Child;

// These statics outlive a fixture, so a value left by one test would be seen by the next.
void ResetFlags() {
    phasetest::ResetVariantFlags();
    GameStash::newSet = nullptr;
    GameStash::newSetType = Unknown;
    GameStash::isAdsOff = false;
    UI::SettingsScreen::isActive = false;
    Runtime::isFirstLaunch = false;
}

engine::Rigidbody& Body(GameObject& object, float mass, bool kinematic) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(kinematic);
    return body;
}

} // namespace

// The flags and the default config come first, so that the objects built in this body do not pick
// up settings from an earlier test.
ChoiceFixture::ChoiceFixture() : WorldPointer(world), haptics(engine::Haptics::Reset()) {
    ResetFlags();
    GameLayers::Name();
    Configure([](MoravelGameConfig&) {});
    BuildSound(8, [this](Sound& built) {
        built.eggSounds.gripEgg = Group("grip", {gripClip});
        built.eggSounds.unGripEgg = Group("ungrip", {unGripClip});
        built.eggSounds.punchEgg = Group("punch", {punchClip});
        built.uISounds.dropLetters = Group("letters", {lettersClip});
        built.uISounds.nextPhase = Group("next", {Clip("next")});
    });

    overlay = &phasetest::CreateTutorialHost<phasetest::CountingTutorial<ChoiceTutorialScreen>>(ui, "Choice", tutorials);
    GameObject& hudObject = ui.Child("ChoiceHud");
    hud = &hudObject.AddComponent<UI::ChoicePhaseScreen>();
    hud->group = &hudObject.AddComponent<engine::CanvasGroup>();
    hud->infoPanel = &ui.Child("InfoPanel", &hudObject).AddComponent<engine::RectTransform>();
    GameObject& button = ui.Child("Accept", &hudObject);
    button.AddComponent<engine::Image>();
    hud->acceptButton = &button.AddComponent<engine::Button>();
    // Starts non-interactable, so ButtonShown() stays false until the phase enables the button.
    hud->acceptButton->SetInteractable(false);
    ui.Compose(TypeScreen::CHOICE_PHASE_SCREEN, {hud});
    ui.Close();

    phasetest::CreateRig().transform().SetPosition({0, 0, -10});
    phasetest::CreateVibration();
    {
        engine::ConstructionScope scope;
        system = &gametest::CreateModelSetSystem();
        GameObject& wall = GameObject::Create("wall");
        // The centre at 0.5 less half the depth of 1 puts the near face at z = 0. Moving the wall
        // would shift where a drag ends, because DragTo and Release aim at that plane.
        wall.transform().SetPosition({0, 0, 0.5f});
        wall.AddComponent<engine::BoxCollider>().SetSize({40, 40, 1});
        GameObject& floor = GameObject::Create("floor");
        // The top is at -3.5 + 0.5 = -3, and the depth of 4 around z = -2 spans -4 to 0, so the
        // floor meets the wall's face without a gap.
        floor.transform().SetPosition({0, -3.5f, -2});
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 4});
        counter = &GameObject::Create("steps").AddComponent<StepCounter>();
    }
    system->modelSetData->achieveLevels = std::vector<int>(8, 1);
    // The delayed tutorial unless a test asks for the first one.
    PlayerData::Instance()->tutorials.EditValue().chooseEggShowed = true;
    // Runs one frame of the new scene and drops what it logged, so that log counts in a test start
    // from zero.
    world.Step();
    world.ClearLog();
}

// isFirstLaunch is set after ResetFlags, which would otherwise leave it false.
ChoiceFixture::~ChoiceFixture() {
    ResetFlags();
    Runtime::isFirstLaunch = true;
    Configure([](MoravelGameConfig&) {});
    engine::Haptics::Reset();
}

// The edit is applied to newly made settings, not to the ones installed earlier, so a test has to
// set everything it needs in a single call.
void ChoiceFixture::Configure(const std::function<void(MoravelGameConfig&)>& edit) {
    PublisherSettings settings;
    edit(settings.gameConfig);
    MoravelInternal::QvManager::Instance().Configure(settings);
}

// Collect saves toys under the same names that AddSet registers, so both go through this method;
// for shelf 0 and index 2 the name ends in "0 toy 2".
std::string ChoiceFixture::ToyName(const ModelSet& set, int i) const {
    return ModelSetTypeName(set.setType) + std::to_string(set.shelfId) + " toy " + std::to_string(i);
}

std::string ChoiceFixture::EggName(const ModelSet& set) const {
    return ModelSetTypeName(set.setType) + std::to_string(set.shelfId) + " egg";
}

// Registers the assets first, then loads the egg, and lists the set last. Three toys get start
// chances 0, 10, 20 and steps 1, 2, 3. The sets must be added before StartPhase for their eggs to
// be in the heap.
std::shared_ptr<ModelSet> ChoiceFixture::AddSet(ModelSetType type, int toys, int shelfId, int achieveLevel,
                                                std::function<void(EggRecipe&)> egg) {
    auto set = std::make_shared<ModelSet>();
    set->setType = type;
    set->shelfId = shelfId;
    set->achieveLevel = achieveLevel;
    set->epicChanceData = std::make_shared<EpicChanceData>();
    for (int i = 0; i < toys; ++i) {
        set->epicChanceData->startChances.push_back(10.0f * static_cast<float>(i));
        set->epicChanceData->chanceSteps.push_back(static_cast<float>(i + 1));
        const std::string name = ToyName(*set, i);
        fakes.Add(name, gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Template);
        auto model = std::make_shared<ModelInfo>();
        model->prefab = fakes.TemplateReference(name);
        set->modelInfos.push_back(model);
    }
    EggRecipe recipe;
    recipe.type = type;
    recipe.shelfId = shelfId;
    // Runs after the type and shelf id are copied, so the callback can override them on the egg
    // alone; the set and the asset name keep the original values.
    if (egg) egg(recipe);
    const std::string name = EggName(*set);
    // Name and recipe are captured by value because the builder can run long after this method has
    // returned.
    fakes.AddTemplate(name, [name, recipe]() -> GameObject& { return BuildEgg(name, recipe); });
    set->eggPrefab = fakes.TemplateReference(name);
    // The name catalogue is read once; it is read again with these assets in it.
    Code::Utility::AddressablesStaticCatalog::Instance()->_staticCatalogData = nullptr;
    // The load is requested only after the cached catalogue is dropped, since the old one lacks
    // the names just added. The step that follows lets the fake assets progress before the set is
    // listed.
    Code::Utility::AddressablesUtility::PreloadAssetAsync(set->eggPrefab);
    fakes.Step();
    system->modelSetData->modelSetList.push_back(set);
    world.ClearLog();
    return set;
}

// Appends without looking for duplicates, so a second call for the same set saves its first toys
// again. Save() follows the edits so that the stored data matches the value in memory.
void ChoiceFixture::Collect(const ModelSet& set, int count) {
    auto& items = PlayerData::Instance()->items;
    for (int i = 0; i < count; ++i) items.EditValue().emplace_back(ToyName(set, i), true, set.setType, set.shelfId);
    items.Save();
}

GameObject& ChoiceFixture::BuildEgg(const std::string& name, const EggRecipe& recipe) {
    GameObject& root = GameObject::Create(name);
    root.SetLayer(GameLayers::kChoose);
    auto& egg = root.AddComponent<Egg>();
    egg.setType = recipe.type;
    egg.shelfId = recipe.shelfId;
    egg.uniqueTorque = recipe.uniqueTorque;
    auto& body = Body(root, 1, false);
    body.SetUseGravity(recipe.gravity);
    body.SetDrag(recipe.drag);
    body.SetAngularDrag(recipe.angularDrag);
    root.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    GameObject& eggBody = Child("body", root);
    egg.body = &eggBody.transform();
    if (recipe.originalModel) egg.originalModel = &Child("original", eggBody);
    egg.optimizedModel = &Child("optimized", eggBody);
    // The optimized model is left active, so an egg starts with just one of its two models
    // showing.
    if (egg.originalModel) egg.originalModel->SetActive(false);
    // Without letters titleSpot is left as the component made it, and the egg has no title child.
    if (recipe.letters > 0) {
        GameObject& title = Child("title", root);
        egg.titleSpot = &title.transform();
        for (int i = 0; i < recipe.letters; ++i) {
            // Three letters land at x = -0.3, 0 and 0.3, centred over the egg; two land at -0.3
            // and 0, left of centre.
            GameObject& letter = Child("letter " + std::to_string(i), title, {0.3f * static_cast<float>(i) - 0.3f, 0.6f, 0});
            Body(letter, 0.1f, true);
            letter.AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
            Child("visual", letter, {0.05f, 0, 0});
        }
    }
    return root;
}

// The position is set inside the construction scope, so the egg is already in place when the scope
// closes.
Egg& ChoiceFixture::MakeEgg(engine::Vector3 at, const EggRecipe& recipe, const std::string& name) {
    GameObject* made = nullptr;
    {
        engine::ConstructionScope scope;
        made = &BuildEgg(name, recipe);
        made->transform().SetPosition(at);
    }
    return *made->GetComponent<Egg>();
}

// The builder reads viewPosition and viewRotation when the template is instantiated here, so a
// test that wants another view must set them before this call. The parts are wired by hand because
// the phase, zone, chooser and bubble refer to each other through plain fields.
ChoicePhase& ChoiceFixture::MakePhase() {
    engine::ObjectTemplate phaseTemplate{"ChoicePhase", [this]() -> GameObject& {
        GameObject& root = GameObject::Create("ChoicePhase");
        auto& built = root.AddComponent<ChoicePhase>();
        built.phaseView = &Child("view", root, viewPosition).AddComponent<engine::Camera>();
        built.phaseView->transform().SetLocalRotation(viewRotation);

        GameObject& heap = Child("heap", root);
        auto& container = heap.AddComponent<ChoiceContainer>();
        container.eggSpawnPoint = &Child("spawn", heap, kHeap).transform();
        container.spawnRadius = 0.4f;
        container.eggSpawnPointNew = &Child("spawn new", heap, kDropPoint).transform();
        container.spawnRadiusNewEggs = 0.4f;
        container.newEggsDropForce = 2;

        GameObject& zoneObject = Child("zone", root, kZone);
        zoneObject.SetLayer(engine::Layers::IgnoreRaycast);
        auto& zone = zoneObject.AddComponent<ChoicePoint>();
        auto& trigger = zoneObject.AddComponent<engine::SphereCollider>();
        // With an egg's radius of 0.25, the two colliders first touch when their centres are 0.8 +
        // 0.25 = 1.05 apart. chooseRadius below is a separate value of 1, so changing one does not
        // change the other.
        trigger.SetRadius(0.8f);
        trigger.SetIsTrigger(true);
        zone.chooseRadius = kZoneRadius;
        zone.checkCenter = &zoneObject.transform();
        GameObject& pose = Child("pose", zoneObject);
        pose.transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        zone.chooseCenter = &pose.transform();
        zone.fx = &Child("fx", zoneObject).AddComponent<engine::ParticleSystem>();
        zone.fx->main().startSpeed = 0.3f;
        built.choicePoint = &zone;

        auto& chooser = Child("chooser", root).AddComponent<ItemChooser>();
        // One bit for the layer BuildEgg puts on an egg's root; an egg on another layer could not
        // be gripped.
        chooser.gripMask = 1u << GameLayers::kChoose;
        chooser.choicePoint = &zone;
        chooser.gripOffset = kGripOffset;
        built.itemChooser = &chooser;

        GameObject& bubbleObject = Child("bubble", root, {0, 3, -0.5f});
        auto& bubble = bubbleObject.AddComponent<EpicBubble>();
        GameObject& bubbleBody = Child("bubble body", bubbleObject);
        bubble.scaleBody = &bubbleBody.transform();
        bubble.percentTMP = &Child("percent", bubbleBody).AddComponent<engine::TextMesh>();
        built.epicBubble = &bubble;
        return root;
    }};
    phase = engine::Instantiate(phaseTemplate).GetComponent<ChoicePhase>();
    return *phase;
}

// Tests assign onComplete after this returns and still expect it to run, so the handler must be
// looked up at completion and not copied here.
ChoicePhase& ChoiceFixture::StartPhase() {
    MakePhase();
    gametest::PlayCounted(*phase, record, completions, onComplete);
    return *phase;
}

// Keeps the order of the container's list and skips empty references and inactive eggs, so an
// index into the result can shift once an egg leaves the heap.
std::vector<Egg*> ChoiceFixture::EggsOf(ModelSetType type, int shelfId) const {
    std::vector<Egg*> found;
    for (const auto& egg : container().eggs)
        if (egg && egg->gameObject().activeInHierarchy() && egg->setType == type && egg->shelfId == shelfId)
            found.push_back(egg.get());
    return found;
}

void ChoiceFixture::Grip(const Egg& egg) {
    Down(egg.transform().position());
    world.Step();
}

// Subtracting the offset turns the wanted egg position into a point on the wall: for kZone, (0, 2,
// -0.5) becomes (0, 2, 0).
void ChoiceFixture::DragTo(engine::Vector3 target, double seconds) {
    Move(target - kGripOffset);
    world.StepSeconds(seconds);
}

void ChoiceFixture::Release(engine::Vector3 target) {
    Up(target - kGripOffset);
    world.Step();
}

void ChoiceFixture::DropIntoZone(Egg& egg) {
    Grip(egg);
    DragTo(kZone);
    Release(kZone);
    // The count is read after the release frame, so the loop waits for a physics step that follows
    // the release. A frame shorter than the physics step may contain none, hence the loop and not
    // a single Step().
    const int steps = counter->steps;
    while (counter->steps == steps) world.Step();
}

// Counts matching log lines since the log was last cleared, so it depends on the exact wording of
// the message.
int ChoiceFixture::Interstitials() const {
    return world.CountLog(engine::LogLevel::Info, "interstitial \"ad_interstitial_egg_choosed\"");
}

int ChoiceFixture::KeeperUpdates() const {
    return world.CountLog(engine::LogLevel::Error, "[ShelvesContainer] there is no shelf keeper template");
}

} // namespace choicetest
