#include "tests/game/phases/capsule/CapsuleVariantFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/Eye.h"
#include "game/core/GameStash.h"
#include "game/core/PlayerData.h"
#include "game/interface/InputHandler.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/VibrationInitiator.h"
#include "game/interface/VibrationPallete.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/RocketCapsule.h"
#include "game/phases/capsule/RocketWickController.h"

namespace capsuletest {
namespace {

using Code::Utility::AddressablesUtility;
using engine::GameObject;

GameObject& Child(const std::string& name, GameObject& parent, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    object.transform().SetLocalPosition(at);
    return object;
}

// Play on awake is off, so that an effect seen playing was started by the variant and not by its
// own creation.
engine::ParticleSystem* Fx(const std::string& name, GameObject& parent) {
    auto& fx = Child(name, parent).AddComponent<engine::ParticleSystem>();
    fx.main().playOnAwake = false;
    return &fx;
}

// Gives the rocket's animator the parameters it is driven by and a single state whose clip has a
// name but no curves, so nothing here moves the prop.
std::shared_ptr<engine::AnimatorController> RocketController() {
    auto controller = std::make_shared<engine::AnimatorController>("rocket");
    controller->AddFloat("time");
    controller->AddTrigger("open");
    controller->AddTrigger("hide");
    auto closed = std::make_shared<engine::AnimationClip>();
    closed->name = "Closed";
    controller->AddState("Closed", closed);
    return controller;
}

// Where every variant template keeps its shared tuning.
void Tune(CapsuleVariantFrame& variant, GameObject& root) {
    // The camera stands at -6 on z and both templates place their capsule at 2, which leaves 8
    // units between them.
    variant.phaseView = &Child("view", root, {0, 0, -6}).AddComponent<engine::Camera>();
    variant.openRotateAngle = {0, 90, 0};
    variant.openRotateDuration = CapsuleVariantFixture::kRotateDuration;
    variant.delayToRotate = CapsuleVariantFixture::kDelayToRotate;
    variant.holdFx = Fx("holdFx", root);
    variant.openFx = Fx("openFx", root);
    variant.openEpicFx = Fx("openEpicFx", root);
}

} // namespace

CapsuleVariantFixture::CapsuleVariantFixture() : fakes(world) {
    // These statics survive from test to test, so they are set to known values whatever ran
    // before.
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
    GameStash::isAdsOff = false;
    GameStash::disableUI = false;
    InputHandler::data = nullptr;
    SetNoThanksEpic(0);
    // A default palette, so that a hold's vibration loop runs.
    VibrationInitiator::Instance()->vibrationPalletes.emplace_back();
    VibrationInitiator::Instance()->DiscardCurrentQuickPallete();
    sound->eggSounds.capsulePop = Group("pop", {popClip});
    sound->eggSounds.standartCapsuleHold = Group("hum", {humClip});

    GameObject& hostObject = ui.Child("Tutorials");
    tutorials = &hostObject.AddComponent<UI::TutorialsScreen>();
    tutorials->group = &hostObject.AddComponent<engine::CanvasGroup>();
    GameObject& overlayObject = ui.Child("Capsule", &hostObject);
    overlay = &overlayObject.AddComponent<CapsuleTutorialScreen>();
    overlay->canvasGroup = &overlayObject.AddComponent<engine::CanvasGroup>();
    GameObject& hand = ui.Child("Hand", &overlayObject);
    hand.AddComponent<engine::RectTransform>();
    overlay->hand = &hand;

    GameObject& epicObject = ui.Child("EpicToyScreen");
    epicScreen = &epicObject.AddComponent<EpicToyScreen>();
    epicScreen->topPanelImage = &ui.Child("TopPanel", &epicObject).AddComponent<engine::Image>();
    epicScreen->topPanelInfo = &ui.Child("TopPanelInfo", &epicObject).AddComponent<engine::RectTransform>();
    mediator = &ui.Child("Offer", &epicObject).AddComponent<AdsMediator>();
    epicScreen->adsMediator = mediator;
    // The screens above are created and have their references assigned before this call, so
    // further UI should be added above it too.
    ui.Close();

    GameObject& rigObject = GameObject::Create("Main Camera");
    rigObject.SetTag("MainCamera");
    rigObject.AddComponent<engine::Camera>();
    rigObject.AddComponent<Eye>();

    PlayerData::Instance()->globalLevel.SetValue(kGlobalLevel);
    // Both catalogued before the first name look-up, which snapshots the catalogue.
    for (const char* name : {"Shell", "Crab", "StandardCapsule"})
        fakes.Add(name, gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Template);
    for (const char* name : {"Shell", "Crab", "StandardCapsule"})
        AddressablesUtility::PreloadAssetAsync(fakes.TemplateReference(name));
    // Lets the requested loads finish. The look-ups below dereference their result straight away,
    // so they have to come after this step.
    fakes.Step();
    // Swaps in the real builder, so that instantiating the asset by its reference yields the same
    // variant that StartStandard uses.
    AddressablesUtility::GetPreloadedAsset(fakes.TemplateReference("StandardCapsule"))->build = StandardTemplate().build;
    crabTemplate = AddressablesUtility::GetPreloadedAsset(fakes.TemplateReference("Crab"));
    crabTemplate->name = "CrabTemplate";
    // The builder captures the fixture and is kept by the preloaded asset, so it may only run
    // while this fixture is alive.
    crabTemplate->build = [this]() -> GameObject& { return BuildToy("CrabTemplate", {1, 2, 3}).model->gameObject(); };
    world.Step();
    // Drops what the setup logged, so that a test sees only its own messages.
    world.ClearLog();
}

CapsuleVariantFixture::~CapsuleVariantFixture() {
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
    GameStash::isAdsOff = false;
    InputHandler::data = nullptr;
    SetNoThanksEpic(0);
    // The constructor's body does not set the time scale, so a test that slows or stops time
    // relies on this line to undo it.
    engine::Time::SetTimeScale(1);
}

// Offers Shell and Crab but gives the player only Shell, which leaves Crab as the one model not
// yet among the items. Call it before starting a variant that should see the set.
void CapsuleVariantFixture::ChooseSet(bool crabIsEpic) {
    auto set = std::make_shared<ModelSet>();
    set->setType = Beach;
    for (const char* name : {"Shell", "Crab"}) {
        auto model = std::make_shared<ModelInfo>();
        model->prefab = fakes.TemplateReference(name);
        // The conversion to std::string matters: comparing two const char* with == would compare
        // addresses and not text.
        model->isEpic = crabIsEpic && std::string(name) == "Crab";
        set->modelInfos.push_back(model);
    }
    auto& items = PlayerData::Instance()->items;
    // Replaces the whole list, so items from an earlier call do not pile up.
    items.EditValue() = {PlayerData::NewItem("Shell", false, Beach, 0)};
    items.Save();
    GameStash::set = set;
}

// Passes a complete settings object in which only this value is filled in, so each call also hands
// over the defaults for everything else.
void CapsuleVariantFixture::SetNoThanksEpic(int value) {
    PublisherSettings settings;
    settings.gameConfig.noThanksEpic = value;
    MoravelInternal::QvManager::Instance().Configure(settings);
}

// The handlers capture the fixture and add to shared counters: with two variants started in one
// test, the numbers are totals over both.
void CapsuleVariantFixture::Subscribe(CapsuleVariantFrame& variant) {
    variant.OnComplete().Add([this] { ++completions; });
    variant.OnEpicDiscard().Add([this] { ++discards; });
    variant.OnCapsuleOpened().Add([this] { ++opened; });
}

engine::ObjectTemplate CapsuleVariantFixture::StandardTemplate() {
    // The lambda captures nothing, so its copy in the preloaded asset does not depend on this
    // fixture.
    return {"StandartCapsulePhase", []() -> GameObject& {
                GameObject& root = GameObject::Create("StandartCapsulePhase");
                auto& variant = root.AddComponent<StandartCapsulePhase>();
                Tune(variant, root);
                GameObject& prop = Child("capsule", root, {0, 0, 2});
                variant.capsule = &prop.AddComponent<Capsule>();
                variant.capsule->toysPoint = &Child("toysPoint", prop, {0, 1, 0}).transform();
                variant.capsule->hideObjects = {&Child("lid", prop)};
                // Switched off last, once the parts are in place. The start methods do not switch
                // the root on themselves; they only call Initialize and Play.
                root.SetActive(false);
                return root;
            }};
}

StandartCapsulePhase& CapsuleVariantFixture::StartStandard() {
    auto& variant = *engine::Instantiate(StandardTemplate()).GetComponent<StandartCapsulePhase>();
    variant.Initialize(record);
    // Between Initialize and Play, so that whatever Play raises is already counted. The rocket
    // follows the same order.
    Subscribe(variant);
    variant.Play();
    return variant;
}

RocketCapsulePhase& CapsuleVariantFixture::StartRocket() {
    // Must come first: the template's builder reads the wick and its sparks when it runs, and they
    // are made here, outside the template.
    wick.Build();
    auto hold = Group("hum", {humClip});
    auto launch = Group("launch", {launchClip});
    // The sound groups are captured by value and so stay with the builder, while the wick is
    // reached through the fixture.
    engine::ObjectTemplate variantTemplate{"RocketCapsulePhase", [this, hold, launch]() -> GameObject& {
        GameObject& root = GameObject::Create("RocketCapsulePhase");
        auto& variant = root.AddComponent<RocketCapsulePhase>();
        Tune(variant, root);
        GameObject& prop = Child("rocket", root, {0, 0, 2});
        auto& animator = prop.AddComponent<engine::Animator>();
        animator.SetController(RocketController());
        variant.capsule = &prop.AddComponent<RocketCapsule>();
        variant.capsule->animator = &animator;
        variant.capsule->wickController = wick.wick;
        variant.capsule->toysPoint = &Child("toysPoint", prop, {0, 1, 0}).transform();
        variant.rocketFire = Fx("fire", root);
        variant.rocketLaunchedParticle = Fx("burst", root);
        variant.wickParticle = wick.sparks;
        variant.holdSound = hold;
        variant.launchSound = launch;
        root.SetActive(false);
        return root;
    }};
    auto& variant = *engine::Instantiate(variantTemplate).GetComponent<RocketCapsulePhase>();
    variant.Initialize(record);
    Subscribe(variant);
    variant.Play();
    return variant;
}

// Raises the touch event directly, so the variant reacts within this call and no frame has to
// pass.
void CapsuleVariantFixture::Down() { InputHandler::OnTouchDown.Raise(pointer); }
void CapsuleVariantFixture::Up() { InputHandler::OnTouchUp.Raise(pointer); }

// Frames run only while the pointer is held. Nothing is stepped after the release, so a test must
// step the world itself to see what the release sets off over time.
void CapsuleVariantFixture::Press(double seconds) {
    Down();
    world.StepSeconds(seconds);
    Up();
}

// Returns 0 if the condition already holds and -1 on running out of time. The condition is checked
// before the limit, so a result may exceed the limit by up to a frame: with a limit of 1 and
// frames of 0.4 s, a condition first met at 1.2 still returns 1.2.
double CapsuleVariantFixture::SecondsUntil(const std::function<bool()>& done, double limit) {
    const double start = engine::Time::timeAsDouble();
    while (!done()) {
        if (engine::Time::timeAsDouble() - start > limit) return -1;
        world.Step();
    }
    return engine::Time::timeAsDouble() - start;
}

// Keeps just the event names, in the order of the lines, so that a test can compare the whole
// sequence at once.
std::vector<std::string> CapsuleVariantFixture::AnalyticsEvents() const {
    std::vector<std::string> events;
    for (const auto& line : AnalyticsLines()) events.push_back(line["event"].get<std::string>());
    return events;
}

} // namespace capsuletest
