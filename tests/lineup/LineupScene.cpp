#include "tests/lineup/LineupScene.h"

#include <string>
#include <vector>

#include "content/scene/LoadingScreen.h"
#include "content/scene/SceneLook.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"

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
        Place(names[i], {column * kColumnStep, top - static_cast<float>(i / 2) * kRowStep, 0}, turn);
    }
}

void Eggs() {
    std::vector<std::string> names;
    for (const SetArt& set : CollectionArt::Sets()) names.push_back("Egg_" + set.setType);
    Grid(names, 0);
}

bool Toys(const std::string& setType) {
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

// The keeper's room with its shelf, two set shelves on it and a few toys.
void Room() {
    SceneLook::AddMainCamera({0, 2.6f, -7.5f}, {0, 2.2f, 1.5f}, 50);
    Place("SetRoom_Pastel", {0, 0, 0});
    Place("ShelfKeeper_Pastel", {0, 0, 2.3f});
    const auto& sets = CollectionArt::Sets();
    for (int i = 0; i < 2; ++i) {
        float y = 0.3f + 1.35f * static_cast<float>(i + 1);
        Place("Shelf_" + sets[i].setType, {0, y, 2.3f});
        float x = -0.95f;
        for (const ToyArt& toy : sets[i].toys) {
            Place(toy.name, {x, y, 2.2f});
            x += 0.63f;
        }
    }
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
    if (view.rfind("assembly:", 0) == 0) return Assembly(view.substr(9));
    if (view == "eggs") Eggs();
    else if (view == "loading") Loading();
    else if (view == "room") Room();
    else if (view == "toys") AllToys();
    else if (view == "shine") Shine();
    else if (view == "crash") Crash(false);
    else if (view == "crash:exploded") Crash(true);
    else return view.rfind("toys:", 0) == 0 && Toys(view.substr(5));
    return true;
}
