/*
 * Builds the small collection world that the container and keeper tests share, with fake assets in
 * place of real ones. The constructor sets up the sets, keeper views, screens and room creator; a
 * test then writes saved progress, calls BuildContainer, and runs StartUp or a walk of its own.
 * Asset names, object names and saved item names all come from ToyName and ShelfName, which is
 * what lets lookups by name meet. The pointers to the screen, rooms and container refer to
 * components in the scene, and the container's is null until BuildContainer has run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/GameStash.h"
#include "game/core/ModelInfo.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/interface/ShelvesScreen.h"
#include "game/interface/UIScreens.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/GameTest.h"

namespace shelvestest {

using Mode = gametest::FakeAssets::Mode;
using Kind = gametest::FakeAssets::Kind;

// The two colours differ, so a test can tell an open shelf from a closed one by the colour of its
// name label.
inline const engine::Color kOpen{1, 0.6f, 0.8f, 1};
inline const engine::Color kClosed{0.5f, 0.5f, 0.5f, 1};

// The parent is set without keeping the world position, and the local position is written
// afterwards, so the given place is relative to the parent.
inline engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at = {}) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(at);
    return child;
}

// A small collection of eight sets, two toys and one by turns, on keepers of two spots; each
// set's shelf template holds a Shelf with its name label and a ShelfItem per toy (the toy's body
// and its "projection"). Two keeper views with their rooms, the room creator's wipe points and
// the shelves screen with its arrows are in the scene; the container is built by the test, after
// it has written the saved progress.
class ShelvesFixture : public gametest::GameTest {
protected:
    // Eight sets on two spots fill exactly four keepers, which is what the expected set lists
    // count on.
    static constexpr int kSpots = 2;
    // The order matters: sets go to the keepers in this order, two at a time. The position also
    // fixes the number of toys, two at even positions and one at odd ones, so Monsters have two
    // and Fighters one. Reordering changes the expectations in both test files.
    inline static const std::vector<ModelSetType> kTypes{Monsters, Fighters, Bandits, Mages, Heroes, Animals, Blocks, Hipsters};

    // The member fakes is already constructed when this body runs, so AddSet can register assets
    // in it. The sets are in place before a test can build the container that reads them.
    ShelvesFixture() {
        {
            engine::ConstructionScope scope;
            auto& system = gametest::CreateModelSetSystem();
            for (size_t i = 0; i < kTypes.size(); ++i) system.modelSetData->modelSetList.push_back(AddSet(kTypes[i], 2 - i % 2));
            for (const char* keeper : {"Candy", "Mint"}) {
                ShelfKeeperView view;
                view.keeperName = keeper;
                // An asset is added under its name first, and the reference is then taken by that
                // same name.
                fakes.Add(std::string(keeper) + "Room", Mode::Finishes, Kind::Template);
                fakes.Add(std::string(keeper) + "ShelfObject", Mode::Finishes, Kind::Template);
                view.setRoomPrefab = fakes.TemplateReference(std::string(keeper) + "Room");
                view.shelfObjectPrefab = fakes.TemplateReference(std::string(keeper) + "ShelfObject");
                system.modelSetData->shelfKeeperViews.push_back(view);
            }
        }
        BuildScreens();
        BuildRoomCreator();
    }
    // The flag is static and outlives the fixture. Left on, it would make later tests show toys
    // where they expect silhouettes.
    ~ShelvesFixture() override { GameStash::showRealModelOnShelves = false; }

    static std::string ToyName(ModelSetType type, int i) { return ModelSetTypeName(type) + "_Toy" + std::to_string(i); }
    static std::string ShelfName(ModelSetType type) { return "Shelf_" + ModelSetTypeName(type); }

    // Adds each toy and the set's shelf as templates. The shelf is built by a callback when its
    // template is used, so the callback holds copies of type and toys, which outlive this call.
    std::shared_ptr<ModelSet> AddSet(ModelSetType type, int toys) {
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        for (int i = 0; i < toys; ++i) {
            set->modelInfos.push_back(std::make_shared<ModelInfo>());
            fakes.Add(ToyName(type, i), Mode::Finishes, Kind::Template);
            set->modelInfos.back()->prefab = fakes.TemplateReference(ToyName(type, i));
        }
        fakes.AddTemplate(ShelfName(type), [type, toys]() -> engine::GameObject& { return BuildShelf(type, toys); });
        set->shelfPrefab = fakes.TemplateReference(ShelfName(type));
        return set;
    }

    // Each place carries the toy's name, because shelf items are found by the name of their
    // object. The body and the projection are separate children, so one can be switched off while
    // the other shows.
    static engine::GameObject& BuildShelf(ModelSetType type, int toys) {
        engine::GameObject& root = engine::GameObject::Create(ShelfName(type));
        Shelf& shelf = root.AddComponent<Shelf>();
        shelf.setType = type;
        shelf.setName = ModelSetTypeName(type);
        shelf.openColor = kOpen;
        shelf.closeColor = kClosed;
        shelf.nameTMP = &Child(root, "Name").AddComponent<engine::TextMesh>();
        shelf.shelfObject = &Child(root, "ShelfObject").transform();
        for (int i = 0; i < toys; ++i) {
            engine::GameObject& place = Child(root, ToyName(type, i), {i * 1.0f, 0, 0});
            ShelfItem& item = place.AddComponent<ShelfItem>();
            item.modelParts.emplace_back(&Child(place, "Body"));
            item.projection = &Child(place, "projection");
        }
        return root;
    }

    // Serves both as the builder behind the keeper prefab and for the placed keeper, so both kinds
    // have the same spots: Spot0 at x = 0 and Spot1 at x = 3.
    static engine::GameObject& BuildKeeper() {
        engine::GameObject& root = engine::GameObject::Create("ShelvesKeeper");
        ShelvesKeeper& keeper = root.AddComponent<ShelvesKeeper>();
        for (int k = 0; k < kSpots; ++k) keeper.shelfSpots.emplace_back(&Child(root, "Spot" + std::to_string(k), {k * 3.0f, 0, 0}).transform());
        return root;
    }

    void BuildScreens() {
        engine::ConstructionScope scope;
        engine::GameObject& manager = engine::GameObject::Create("UIScreens");
        manager.AddComponent<UI::UIScreens>();
        engine::GameObject& object = Child(manager, "ShelvesScreen");
        screen = &object.AddComponent<ShelvesScreen>();
        screen->group = &object.AddComponent<engine::CanvasGroup>();
        screen->leftButton = &Child(object, "Left").AddComponent<engine::Button>();
        screen->rightButton = &Child(object, "Right").AddComponent<engine::Button>();
    }

    void BuildRoomCreator() {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("SetRoomCreator");
        rooms = &object.AddComponent<SetRoomCreator>();
        rooms->hidePoint = &Child(object, "Edge").transform();
        // The ends of the room wipe, placed at -5 and 5 on either side of the creator.
        rooms->leftPoint = &Child(object, "LeftEnd", {-5, 0, 0}).transform();
        rooms->rightPoint = &Child(object, "RightEnd", {5, 0, 0}).transform();
    }

    // The collection scene's container; with `preplaced`, the keeper placed in the scene and
    // marked for auto-save.
    ShelvesContainer& BuildContainer(bool preplaced) {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("ShelvesContainer");
        container = &object.AddComponent<ShelvesContainer>();
        // The slide tests read these places directly: keepers rest at 0 and wait or leave at -10
        // and 10.
        container->leftSpot = &Child(object, "LeftSpot", {-10, 0, 0}).transform();
        container->middleSpot = &Child(object, "MiddleSpot", {0, 0, 0}).transform();
        container->rightSpot = &Child(object, "RightSpot", {10, 0, 0}).transform();
        engine::GameObject& keepers = Child(object, "Keepers");
        container->shelfKeepersContainer = &keepers.transform();
        container->shelfKeeperPrefab = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"ShelvesKeeper", BuildKeeper});
        if (preplaced) {
            engine::GameObject& keeper = BuildKeeper();
            // The placed keeper has to hang under the same parent that the container is given for
            // its keepers.
            keeper.transform().SetParent(&keepers.transform(), false);
            keeper.GetComponent<ShelvesKeeper>()->addToSaved = true;
        }
        return *container;
    }

    // Appends to the names already saved and never clears them: KeeperNames(1) followed by two
    // more names leaves three. The active room is written on every call, so leaving out the
    // argument sets it back to 0.
    void SaveKeepers(const std::vector<std::string>& names, int activeRoom = 0) {
        auto& saved = PlayerData::Instance()->shelfKeepers;
        for (const std::string& name : names) saved.EditValue().emplace_back(name);
        saved.Save();
        PlayerData::Instance()->savedActiveSetRoom.SetValue(activeRoom);
    }
    void Collect(ModelSetType type, int toy, int shelfId = 0) {
        auto& items = PlayerData::Instance()->items;
        items.EditValue().emplace_back(ToyName(type, toy), false, type, shelfId);
        items.Save();
    }

    // The start-up as the loader runs it: the container's set-up, then the room creator's.
    void StartUp() {
        engine::SequenceHandle running = container->StartSequence(container->Initialize());
        // A failed ASSERT leaves only this function, so the room creator is then not set up while
        // the calling test goes on with its own checks.
        ASSERT_TRUE(fakes.StepUntil([&] { return !running.IsRunning(); }));
        rooms->Initialize();
    }

    // at() throws on an index past the last keeper, so a wrong count shows as an error and not as
    // a stray read.
    ShelvesKeeper& Keeper(size_t i) const { return *container->ShelvesKeepers().at(i); }
    std::vector<ModelSetType> TypesOn(size_t keeper) const { return Keeper(keeper).SetTypesInShelves(); }
    // 0 for a hidden arrow and 1 for one fully shown; values between can occur while it is
    // changing.
    float RightArrow() const { return screen->rightButton->transform().localScale().x; }
    float LeftArrow() const { return screen->leftButton->transform().localScale().x; }
    int CountErrors(const std::string& fragment) const { return world.CountLog(engine::LogLevel::Error, fragment); }

    // Takes the world of the base class, which is constructed before the members of this one.
    gametest::FakeAssets fakes{world};
    ShelvesScreen* screen = nullptr;
    SetRoomCreator* rooms = nullptr;
    ShelvesContainer* container = nullptr;
};

} // namespace shelvestest
