#include "tests/lineup/LineupScene.h"

#include <string>
#include <vector>

#include "content/phases/LinkPhaseTemplate.h"
#include "engine/physics/Rigidbody.h"
#include "tests/lineup/ChoiceLineup.h"
#include "content/phases/LocationPhaseTemplate.h"
#include "content/scene/CollectionContent.h"
#include "content/scene/LoadingScreen.h"
#include "content/scene/SceneLook.h"
#include "content/scene/StartupContent.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/collection/SetRoom.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfItem.h"
#include "game/core/DataAssetLoaders.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/assembly/ModelPartsContainer.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

engine::GameObject* Place(const std::string& name, Vector3 position, float turn = 0) {
    const engine::ObjectTemplate* objectTemplate = engine::ObjectTemplates::Find(name);
    if (!objectTemplate) {
        engine::Log::Error("Lineup: no template " + name);
        return nullptr;
    }
    return &engine::Instantiate(*objectTemplate, position, Quaternion::Euler(0, turn, 0));
}

// Rows of two, one above the other, straight before the camera.
void Grid(const std::vector<std::string>& names, float turn) {
    constexpr float kColumnStep = 1.05f, kRowStep = 1.6f;
    int rows = static_cast<int>((names.size() + 1) / 2);
    float top = (static_cast<float>(rows) - 1) * kRowStep;
    float middle = top / 2 + 0.55f;
    // Framed for three rows whatever the count, so every set is seen at one size.
    SceneLook::AddMainCamera({0, middle + 0.6f, -7.0f}, {0, middle, 0}, 40);
    for (size_t i = 0; i < names.size(); ++i) {
        float column = i % 2 == 0 ? -0.5f : 0.5f;
        if (i + 1 == names.size() && i % 2 == 0) column = 0;
        engine::GameObject* placed = Place(names[i], {column * kColumnStep, top - static_cast<float>(i / 2) * kRowStep, 0}, turn);
        // Eggs are rigid bodies; here they stand still in their row.
        if (auto* body = placed ? placed->GetComponent<engine::Rigidbody>() : nullptr) body->SetIsKinematic(true);
    }
}

void Eggs() {
    std::vector<std::string> names;
    for (const SetArt& set : CollectionArt::Sets()) names.push_back("Egg_" + set.setType);
    Grid(names, 0);
}

bool SetToys(const std::string& setType) {
    for (const SetArt& set : CollectionArt::Sets()) {
        if (set.setType != setType) continue;
        std::vector<std::string> names{"Egg_" + set.setType};
        for (const ToyArt& toy : set.toys) names.push_back(toy.name);
        Grid(names, -15);
        return true;
    }
    return false;
}

// Every set's toys at once, a row a set.
void AllToys() {
    const auto& sets = CollectionArt::Sets();
    constexpr float kColumnStep = 1.0f, kRowStep = 1.45f;
    const float top = (static_cast<float>(sets.size()) - 1) * kRowStep;
    SceneLook::AddMainCamera({0, top / 2 + 0.9f, -10.5f}, {0, top / 2 + 0.55f, 0}, 50);
    for (size_t row = 0; row < sets.size(); ++row) {
        const auto& toys = sets[row].toys;
        const float left = -(static_cast<float>(toys.size()) - 1) * kColumnStep / 2;
        for (size_t i = 0; i < toys.size(); ++i)
            Place(toys[i].name,
                  {left + static_cast<float>(i) * kColumnStep, top - static_cast<float>(row) * kRowStep, 0}, -15);
    }
}

// A toy put together through its own calls, every part dropped on its slot but the last, which
// lies beside it while its slot pulses.
void Assemble(LinkModel& toy) {
    const auto& parts = toy.UseableParts();
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        LinkModelPart& part = *parts[i];
        const Vector3 offset = part.Projection()->Renderer()->bounds().center - part.Renderer()->bounds().center;
        part.transform().SetPosition(part.transform().position() + offset);
        if (!part.CheckForConnect()) engine::Log::Error("Lineup: " + part.gameObject().name() + " did not connect");
    }
    LinkModelPart& last = *parts.back();
    // Lying on the table beside the toy at its lay-out size, as the player finds it.
    last.transform().SetPosition({0.62f, 0.12f, -0.25f});
    last.transform().SetRotation(Quaternion::Euler(-15, 35, 20));
    last.UpdateScale(0);
    last.Projection()->Show();
    last.Projection()->Highlight(true);
}

bool Assembly(const std::string& name) {
    SceneLook::AddMainCamera({0.3f, 0.9f, -3.3f}, {0.3f, 0.5f, 0}, 40);
    engine::GameObject* root = Place(name, {0, 0, 0}, -20);
    LinkModel* toy = root ? root->GetComponent<LinkModel>() : nullptr;
    if (!toy || toy->UseableParts().empty()) return false;
    // Once the toy has been created and its parts have wired their sockets.
    engine::Tweens::DelayedCall(*toy, 0, [toy] { Assemble(*toy); });
    return true;
}

// A room wholly shown, as the room creator starts it, or, with `edge`, the part on `side` of it
// (+1 left, -1 right) as in the middle of a wipe.
void PlaceRoom(const std::string& roomName, float edge = -RoomTemplate::kWidth, float side = -1) {
    engine::GameObject* roomObject = Place(roomName, {0, 0, 0});
    if (::SetRoom* room = roomObject ? roomObject->GetComponent<::SetRoom>() : nullptr)
        engine::Tweens::DelayedCall(*room, 0, [room, edge, side] {
            room->SetInverseAs(side > 0);
            room->UpdateClipPosition({edge, 0, 0, 0});
        });
}

// A keeper's room as the shelves view sees it: the keeper at its middle spot, a set shelf on
// each spot, the first three sets' toys collected and the rest silhouettes.
void Room(const std::string& roomName) {
    // The shelves read their sets from the collection data.
    DataAssetLoaders::Register();
    StartupContent::AddCollectionServices();
    SceneLook::AddMainCamera(CollectionContent::kViewAt, CollectionContent::kViewTarget, CollectionContent::kViewFieldOfView);
    if (roomName == "wipe") {
        PlaceRoom("SetRoom_Pastel", 0.7f, 1);
        PlaceRoom("SetRoom_Mint", 0.7f, -1);
    } else {
        PlaceRoom(roomName);
    }
    engine::GameObject* keeper = Place(CollectionContent::kShelfKeeper, CollectionContent::kKeeperSpot);
    if (!keeper) return;
    const auto& sets = CollectionArt::Sets();
    const auto& spots = keeper->GetComponent<ShelvesKeeper>()->shelfSpots;
    for (size_t i = 0; i < spots.size() && i < sets.size(); ++i) {
        engine::GameObject* placed = Place("Shelf_" + sets[i].setType, spots[i]->position());
        Shelf* shelf = placed ? placed->GetComponent<Shelf>() : nullptr;
        if (!shelf) continue;
        const bool collected = i < 3;
        engine::Tweens::DelayedCall(*shelf, 0, [shelf, collected] {
            for (ShelfItem* item : shelf->GetComponentsInChildren<ShelfItem>(true)) {
                if (collected) item->Show();
                else item->Hide(true);
            }
            if (collected) shelf->Open();
            else shelf->Close();
        });
    }
}

// A set's room as the location step shows it, a toy on its first place.
bool LocationRoom(const std::string& setType) {
    // Seen as the room step sees it.
    SceneLook::AddMainCamera(LocationPhaseTemplate::kViewOffset, LocationPhaseTemplate::kViewTargetOffset,
                             LocationPhaseTemplate::kViewFieldOfView);
    engine::GameObject* room = Place(RoomBuilder::TemplateName(setType), {0, 0, 0});
    if (!room) return false;
    const auto& sets = CollectionArt::Sets();
    for (const SetArt& set : sets)
        if (set.setType == setType) {
            const Vector3 place = room->GetComponentInChildren<LocationSpot>()->transform().position();
            engine::GameObject* toy = Place(set.toys.front().name, place);
            // At the room step's size for toys.
            if (toy) toy->transform().SetLocalScale(Vector3::one() * 0.35f);
        }
    return true;
}

// The main camera where a phase's reference view stands.
void LookThrough(const engine::Camera& view) {
    const engine::Transform& pose = view.transform();
    SceneLook::AddMainCamera(pose.position(), pose.position() + pose.forward(), view.fieldOfView());
}

// The assembly step with a toy's parts laid out on their pads; "held" lifts the first part up
// beside its pulsing slot, as a finger brings it in; "complete" shows the toy whole under its
// confetti.
bool Link(const std::string& pose) {
    // The keeper's room stands at the origin through every level; the earlier steps play in it.
    Place("SetRoom_Pastel", {0, 0, 0});
    engine::GameObject* phaseObject = Place("LinkPhase", {0, 0, 0});
    engine::GameObject* toyObject = Place("Heroes_Captain", LinkPhaseTemplate::kModelSpot);
    if (!phaseObject || !toyObject) return false;
    auto* phase = phaseObject->GetComponent<LinkPhase>();
    LookThrough(*phase->phaseView);
    LinkModel* toy = toyObject->GetComponent<LinkModel>();
    if (pose == "complete") {
        engine::Tweens::DelayedCall(*toy, 0.3f, [phase] {
            for (const auto& fx : phase->completeFxes) fx->Play();
        });
        return true;
    }
    ModelPartsContainer* container = phase->partsContainer.get();
    engine::Tweens::DelayedCall(*toy, 0, [toy, container, pose] {
        container->InitializeParts(toy->UseableParts(), true);
        for (const auto& part : toy->UseableParts()) part->UpdateScale(0);
        if (pose != "held") return;
        LinkModelPart& part = *toy->UseableParts().front();
        const Vector3 slot = part.Projection()->Renderer()->bounds().center;
        part.transform().SetPosition(slot + Vector3(0.45f, 0.25f, -0.35f));
        part.UpdateScale(0.8f);
        part.Projection()->Show();
        part.Projection()->Highlight(true);
    });
    return true;
}

// The room step: the beach room at its show point and a toy on the pedestal, or the room on its
// way in ("slide"), or the toy hovering over the middle place with the select glow on ("hover"),
// or landed there with the poof ("landed").
bool LocationView(const std::string& pose) {
    engine::GameObject* phaseObject = Place("LocationPhase", {0, 0, 0});
    engine::GameObject* room = Place(RoomBuilder::TemplateName("Beach"), LocationPhaseTemplate::kShowSpot);
    engine::GameObject* toy = Place("Heroes_Captain", LocationPhaseTemplate::kModelSpot);
    if (!phaseObject || !room || !toy) return false;
    auto* phase = phaseObject->GetComponent<LocationPhase>();
    LookThrough(*phase->phaseView);
    toy->transform().SetLocalScale(Vector3::one() * phase->modelTargetScale);
    if (pose == "slide")
        room->transform().SetPosition(Vector3::Lerp(LocationPhaseTemplate::kShowSpot, LocationPhaseTemplate::kSpawnSpot, 0.3f));
    if (pose.empty() || pose == "slide") return true;
    LocationSpot& spot = *room->GetComponentsInChildren<LocationSpot>()[1];
    engine::ParticleSystem& fx = pose == "hover" ? *phase->selectZoneFx : *phase->placePoofFx;
    const engine::Transform& at = pose == "hover" ? spot.AimPoint() : spot.LinkPoint();
    toy->transform().SetPosition(at.position());
    toy->transform().SetRotation(at.rotation());
    fx.transform().SetPosition(pose == "hover" ? spot.Body().position() + Vector3(0, 0.09f, 0) : at.position());
    if (pose == "landed") spot.Hide(false);
    // The poof late, so the shot catches its puffs still spreading.
    engine::Tweens::DelayedCall(fx, pose == "hover" ? 0 : 0.3f, [&fx] { fx.Play(); });
    return true;
}

// A toy before the finish shine.
void Shine() {
    SceneLook::AddMainCamera({0, 1.0f, -4.5f}, {0, 0.8f, 0}, 40);
    Place("FinishShine", {0, 0.8f, 0.6f});
    Place("Heroes_Captain", {0, 0.2f, 0});
}

// The crash step's props: the chocolate egg in its cup with the capsule inside and the mallet
// raised before it; `exploded` pushes every tile out from the egg's centre to show the cuts.
void Crash(bool exploded) {
    SceneLook::AddMainCamera({0, 0.8f, -4.8f}, {0, 0.05f, 0}, 45);
    Place("EggHolderCup", {0, 0, 0});
    Place("ToyCapsule", {0, 0, 0}, 30);
    const engine::ObjectTemplate* shell = engine::ObjectTemplates::Find("ChocolateShell");
    if (!shell) return;
    engine::GameObject& egg = engine::Instantiate(*shell, Vector3::zero(), Quaternion::Euler(0, 20, 0));
    if (exploded)
        for (engine::Transform* tile : egg.transform().children())
            tile->SetLocalPosition(tile->localPosition() * 1.45f);
    Place("ToyMallet", {0.3f, -0.25f, -1.3f}, -60);
}

// The loading screen on the game's canvas, its bar half full.
void Loading() {
    SceneLook::AddMainCamera({0, 1.7f, -5.2f}, {0, 0.75f, 0}, 40);
    LoadingScreen::Build(SceneLook::AddCanvas().transform()).bar.SetFillAmount(0.5f);
}

} // namespace

bool LineupScene::Build(const std::string& view) {
    ContentTemplates::Register();
    engine::ConstructionScope scope;
    SceneLook::AddToonLight();
    if (view == "choice" || view.rfind("choice:", 0) == 0) return ChoiceLineup::Build(view.size() > 7 ? view.substr(7) : "");
    if (view.rfind("assembly:", 0) == 0) return Assembly(view.substr(9));
    if (view.rfind("room:", 0) == 0) return LocationRoom(view.substr(5));
    if (view == "link" || view.rfind("link:", 0) == 0) return Link(view.size() > 5 ? view.substr(5) : "");
    if (view == "location" || view.rfind("location:", 0) == 0) return LocationView(view.size() > 9 ? view.substr(9) : "");
    if (view == "eggs") Eggs();
    else if (view == "loading") Loading();
    else if (view == "room") Room("SetRoom_Pastel");
    else if (view.rfind("keeper:", 0) == 0) Room(view.substr(7));
    else if (view == "toys") AllToys();
    else if (view == "shine") Shine();
    else if (view == "crash") Crash(false);
    else if (view == "crash:exploded") Crash(true);
    else return view.rfind("toys:", 0) == 0 && SetToys(view.substr(5));
    return true;
}
