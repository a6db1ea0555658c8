/*
 * Builds the world in which the room step is tested and drives it with a simulated pointer. The
 * constructor prepares the screens, the camera rig and the template rows; a test then chooses a
 * set, stashes a toy and calls StartPhase, which assembles the phase from code and plays it. The
 * set, the toy and the room pass between the fixture and the phase through the static GameStash,
 * which is why it is cleared on both ends of a test. The drag helpers rely on the toy already
 * resting on its stand, so they come after Settle.
 */
#include "tests/game/phases/location/LocationPhaseFixture.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Eye.h"
#include "game/core/PlayerData.h"
#include "game/phases/sticker/StickerModel.h"
#include "tests/game/phases/VariantFixture.h"
#include "tests/game/support/CountedPhase.h"

namespace locationtest {
namespace {

using engine::GameObject;
using phasetest::Child;

// Makes a new controller on each call, so places do not share one.
std::shared_ptr<engine::AnimatorController> MarkerController() {
    auto controller = std::make_shared<engine::AnimatorController>("marker");
    for (const char* trigger : {"hide", "show"}) controller->AddTrigger(trigger);
    return controller;
}

// Play on awake is switched off so that an effect found playing was started by the phase and not
// by its own creation.
engine::ParticleSystem& Fx(const std::string& name, GameObject& parent) {
    auto& fx = Child(name, parent).AddComponent<engine::ParticleSystem>();
    fx.main().playOnAwake = false;
    return fx;
}

} // namespace

LocationPhaseFixture::LocationPhaseFixture() : WorldPointer(world) {
    // These are statics and outlive a test, so leftovers would decide which set, toy or room the
    // next phase picks up.
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
    GameStash::location = nullptr;
    GameStash::disableUI = false;

    overlay = &phasetest::CreateTutorialHost<LocationTutorialScreen>(ui, "Location", tutorials);
    GameObject& hudObject = ui.Child("LocationHud");
    hud = &hudObject.AddComponent<UI::LocationPhaseScreen>();
    hud->group = &hudObject.AddComponent<engine::CanvasGroup>();
    GameObject& panel = ui.Child("InfoPanel", &hudObject);
    hud->infoPanel = &panel.AddComponent<engine::RectTransform>();
    GameObject& button = ui.Child("Next", &hudObject);
    button.AddComponent<engine::Image>();
    hud->nextButton = &button.AddComponent<engine::Button>();
    ui.Compose(TypeScreen::LOCATION_LINK_SCREEN, {hud});
    ui.Close();

    phasetest::CreateRig().transform().SetPosition({0, 0, -10});

    // The delayed tutorial unless a test asks for the first one.
    PlayerData::Instance()->tutorials.EditValue().locationDragShowed = true;
    // StartPhase copies these rows into the phase, so a test that wants other rooms assigns them
    // before starting.
    rows = {LocationItem{Beach, RoomTemplate("Beach room")}, LocationItem{Monsters, RoomTemplate("Monsters room")}};
    // One frame runs the start-up of the objects made above, and the log is emptied afterwards so
    // that the tests count only their own messages.
    world.Step();
    world.ClearLog();
}

LocationPhaseFixture::~LocationPhaseFixture() {
    // The pointers refer to objects of this test's world and must not be left for the next test.
    GameStash::set = nullptr;
    GameStash::linkModel = nullptr;
    GameStash::location = nullptr;
}

std::shared_ptr<engine::ObjectTemplate> LocationPhaseFixture::RoomTemplate(const std::string& name, RoomOptions options) {
    auto room = std::make_shared<engine::ObjectTemplate>();
    room->name = name;
    // The name and options are captured by value because the builder runs later, after the
    // arguments are gone, and may run more than once when several levels use the same row.
    room->build = [name, options]() -> GameObject& {
        GameObject& root = GameObject::Create(name);
        auto& location = root.AddComponent<Location>();
        // The box is 0.02 thick and centred at z = 0.01, so it spans 0 to 0.02 and its front face
        // lies exactly on z = 0.
        Child("wall", root, {0, 0, 0.01f}).AddComponent<engine::BoxCollider>().SetSize({40, 40, 0.02f});
        GameObject& props = Child("phase props", root);
        GameObject& shelf = Child("shelf props", root);
        location.locationViews = {LocationView{LocationStyle::Phase, {&props}},
                                  LocationView{LocationStyle::ShelfOpen, {&shelf}}};
        for (int i = 0; i < options.places; ++i) {
            GameObject& spotObject = Child("place " + std::to_string(i), root, Centre(i));
            auto& spot = spotObject.AddComponent<LocationSpot>();
            spotObject.AddComponent<engine::Animator>().SetController(MarkerController());
            spot.magniteCenter = &Child("magnet", spotObject).transform();
            GameObject& link = Child("link", spotObject, {0, 0, -0.5f});
            // The link turns are 30, 60 and 90 degrees for places 0, 1 and 2, and the aim is
            // turned by 45, so a rotation taken from the wrong point can be told apart.
            link.transform().SetLocalRotation(engine::Quaternion::Euler(0, 30.0f * static_cast<float>(i + 1), 0));
            spot.linkPoint = &link.transform();
            GameObject& aim = Child("aim", spotObject, {0, 0.6f, -0.5f});
            aim.transform().SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
            spot.aimPoint = &aim.transform();
            spot.body = &Child("marker", spotObject, {0, -0.2f, -0.5f}).transform();
            spot.body->SetLocalScale({0.5f, 0.5f, 0.5f});
            // Switched off last, once the place has its components and children. A number that
            // matches no place has no effect.
            for (int off : options.inactive)
                if (off == i) spotObject.SetActive(false);
        }
        return root;
    };
    return room;
}

toytest::Toy LocationPhaseFixture::BuildRoomToy(const std::string& name, ToyOptions options) {
    return BuildToy(name, {4, -6, -1}, [options](toytest::Toy& built) {
        GameObject& root = built.model->gameObject();
        built.model->scaleablePart = &built.animator->transform();
        // The scaleable part starts off centre on purpose: the phase has to bring it back to zero,
        // and from a zero start that could not be seen.
        built.animator->transform().SetLocalPosition({1, 0.5f, 0});
        if (options.sphere) root.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        built.part(0).gameObject().AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        root.AddComponent<StickerModel>();
        // Optional, so that a test can hand the phase a toy it cannot use.
        if (options.locationModel) root.AddComponent<LocationModel>();
    });
}

void LocationPhaseFixture::StashToy(ToyOptions options) {
    toy = BuildRoomToy("toy", options);
    GameStash::linkModel = toy.model;
}

// Without this call the set stays null from the constructor, which is the case of a level with no
// set chosen.
void LocationPhaseFixture::ChooseSet(ModelSetType type) {
    auto set = std::make_shared<ModelSet>();
    set->setType = type;
    GameStash::set = set;
}

LocationPhase& LocationPhaseFixture::StartPhase(const std::function<void(LocationPhase&)>& edit) {
    // The edit callback is captured by reference, which holds because the template is instantiated
    // before this function returns.
    engine::ObjectTemplate phaseTemplate{"LocationPhase", [this, &edit]() -> GameObject& {
        GameObject& root = GameObject::Create("LocationPhase");
        auto& built = root.AddComponent<LocationPhase>();
        built.phaseView = &Child("view", root, {0, 0, -10}).AddComponent<engine::Camera>();
        built.modelSpot = &Child("stand", root, kStand).transform();
        built.locationSpawnSpot = &Child("spawn", root, kSpawn).transform();
        built.locationShowSpot = &Child("show", root).transform();
        built.locationItems = rows;
        built.defaultModelSetType = Monsters;
        built.objectDragger = &Child("dragger", root).AddComponent<ObjectDragger>();
        built.objectDragger->gripMask = engine::Layers::GetMask("Default");
        built.placePoofFx = &Fx("poof", root);
        built.completeFxes.emplace_back(&Fx("stars", root));
        built.selectZoneFx = &Fx("select", root);
        built.selectZoneFx->transform().SetLocalScale({2, 2, 2});
        // Runs after the defaults are filled in, so an edit can override any of them.
        if (edit) edit(built);
        return root;
    }};
    phase = engine::Instantiate(phaseTemplate).GetComponent<LocationPhase>();
    // Read from the built phase and not from the builder, so they follow whatever the edit has
    // changed.
    dragger = phase->objectDragger.get();
    poof = phase->placePoofFx.get();
    select = phase->selectZoneFx.get();
    stars = phase->completeFxes.front().get();
    // Comes last, so that phase, dragger and the effects are already set if the phase completes
    // early. Tests may assign onComplete after this call and it still runs.
    gametest::PlayCounted(*phase, record, completions, onComplete);
    return *phase;
}

// Valid only after StartPhase and with the pointer over a collider. On a miss the expectation
// fails but the function goes on, and the result then rests on an empty hit.
engine::Vector3 LocationPhaseFixture::DragTarget() const {
    engine::RaycastHit hit;
    const engine::Ray ray = Eye::Instance()->MainCamera()->ScreenPointToRay(engine::Input::mousePosition());
    EXPECT_TRUE(engine::Physics::Raycast(ray, hit)) << "the pointer is off the wall";
    return hit.point + dragger->gripOffset;
}

void LocationPhaseFixture::GripAndDragTo(engine::Vector3 target) {
    Down(kStand);
    // The press gets a frame of its own, so the toy is gripped at the stand before the pointer
    // moves away.
    world.Step();
    Move(target);
    Physics();
}

// Subscribes to the current toy only, so it is called once per toy, after the toy exists. The exit
// handler also reads the dragger, which StartPhase sets.
void LocationPhaseFixture::Listen() {
    LocationModel& model = toyModel();
    model.OnModelInAimPlaced.Add([this](LocationSpot& spot) {
        ++heard.inAim;
        heard.lastAim = &spot;
        heard.inAimAt = engine::Time::timeAsDouble();
    });
    model.OnModelAimExit.Add([this](LocationSpot& spot) {
        ++heard.aimExit;
        heard.lastExit = &spot;
        heard.aimExitAt = engine::Time::timeAsDouble();
        heard.exitWhileHovering = dragger->wasInMagnite;
    });
    model.OnModelPlaced.Add([this] {
        ++heard.placed;
        heard.placedAt = engine::Time::timeAsDouble();
    });
    model.OnModelReturn.Add([this] {
        ++heard.returned;
        heard.returnedAt = engine::Time::timeAsDouble();
    });
    model.OnModelGripped.Add([this] { ++heard.gripped; });
}

void LocationPhaseFixture::StepWatchingJumps(double seconds) {
    // The small slack keeps rounding from adding a frame: 30 steps of 1/60 may sum to slightly
    // under 0.5, and without it a 31st would run.
    const double end = engine::Time::timeAsDouble() + seconds - 1e-9;
    while (engine::Time::timeAsDouble() < end) {
        world.Step();
        if (!Trigger(*toy.animator, "jumpDown")) continue;
        jumpsAt.push_back(engine::Time::timeAsDouble());
        // Reset by hand, as a trigger left set would be counted again in the next frame.
        toy.animator->ResetTrigger("jumpDown");
    }
}

void LocationPhaseFixture::ReleaseOver(int i) {
    GripAndDragTo(Centre(i));
    // The toy is held over the place for a while before the release, and the release is at the
    // same point, so it does not drag the toy any further.
    world.StepSeconds(0.35);
    Up(Centre(i));
    world.Step();
}

// Needs a room in GameStash. A number outside the room's places throws, and so does a negative
// one, since the cast turns it into a huge index.
LocationSpot& LocationPhaseFixture::place(int i) const { return *room().LocationSpots().at(static_cast<size_t>(i)); }

// An overlay that is still fading in counts as shown as soon as its alpha is above zero.
bool LocationPhaseFixture::OverlayShown() const {
    return overlay->gameObject().activeSelf() && overlay->CanvasGroup()->alpha() > 0;
}

} // namespace locationtest
