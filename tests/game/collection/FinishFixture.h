/*
 * Builds a small shelf collection with its end screens, cameras and commands, and gives tests the
 * calls to drive a finish and look at the result. A test first writes the saved data, then calls
 * Build, which registers the shelf templates, creates the scene in one scope, preloads the shelves
 * and steps frames until the container reports them loaded. FinishedToy then fills GameStash with
 * the set and toy that the name helpers and CurrentItem read. Toy names tie the parts together:
 * the same string names the asset, the saved item and the place on the shelf. Time moves only
 * through the stepping helpers, at the frame time the test picks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/interface/EndScreensContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/scene/GameLayers.h"
#include "engine/app/EngineAssetLoaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/TextMesh.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/collection/Shelf.h"
#include "game/collection/ShelfEnvironment.h"
#include "game/collection/ShelfEnvironmentItemScale.h"
#include "game/collection/ShelfItem.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/CommandInvoker.h"
#include "game/core/GameStash.h"
#include "game/core/ModelInfo.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetData.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/PlayerData.h"
#include "game/core/StartGameCommand.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/UIScreens.h"
#include "game/localization/LocalizationText.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/Location.h"
#include "tests/game/interface/EndScreenFixture.h"
#include "tests/game/support/FakeAssets.h"

namespace finishtest {

// Counts the next level's starts instead of starting one.
class CountingStart : public StartGameCommand {
public:
    void Execute() override { ++starts; }
    int starts = 0;
};

// A small collection: keepers of two shelves each (Monsters and Heroes, then Fighters and
// Mages), five toys a set, two keeper views, a shine template; the real end screens with
// their compositions, the UI and main cameras, the command invoker with both finishes and a
// start command that only counts. The saved data is written by each test before Build.
class FinishFixture : public endscreens::EndScreenFixture {
protected:
    // Shared by BuildShelf and MakeSet, so each toy of a set has a place of the same name on its
    // shelf.
    static constexpr int kToysPerSet = 5;
    // Four sets at two spots each fill two keepers; a change here regroups the shelves.
    static constexpr int kSpotsPerKeeper = 2;

    FinishFixture() {
        GameLayers::Name();
        engine::RegisterEngineAssetLoaders();
        engine::Screen::SetSize(540, 960);
    }

    // GameStash is static and outlives the fixture, so whatever a test left there, including the
    // pointer to its toy, would reach the next test. Configuring with default settings likewise
    // undoes UseConfig.
    ~FinishFixture() override {
        GameStash::set = nullptr;
        GameStash::linkModel = nullptr;
        GameStash::stickersUsed = 0;
        GameStash::isAdsOff = false;
        GameStash::showCompleteEnvironmentOnShelves = false;
        GameStash::spawnCompleteFXAfterEveryModel = false;
        MoravelInternal::QvManager::Instance().Configure(PublisherSettings());
    }

    // The one source of toy names. CurrentItem finds a place by comparing its object name with the
    // asset name, so a toy named in any other way would not be found.
    static std::string ToyName(ModelSetType type, int index) { return ModelSetTypeName(type) + "_Toy" + std::to_string(index); }

    // Replaces the whole settings object: everything outside the game config goes back to its
    // default.
    void UseConfig(const MoravelGameConfig& config) {
        PublisherSettings settings;
        settings.gameConfig = config;
        MoravelInternal::QvManager::Instance().Configure(settings);
    }

    // The pre-placed keeper, then the ones made from the template.
    static std::string KeeperName(int index) { return index == 0 ? "ShelvesKeeper" : "ShelvesKeeper" + std::to_string(index); }

    // A count of 2 saves "ShelvesKeeper" and "ShelvesKeeper1"; 0 saves an empty list. The earlier
    // saved list is replaced, not extended.
    void SaveKeepers(int count) {
        std::vector<PlayerData::SavedShelfKeeper> saved;
        for (int i = 0; i < count; ++i) saved.emplace_back(KeeperName(i));
        PlayerData::Instance()->shelfKeepers.SetValue(saved);
    }

    // Adds toys 0 to toys - 1 to what is already saved, so a second call for the same type repeats
    // the entries. Above kToysPerSet the names have no place on the shelf. The list is edited in
    // memory and saved once at the end.
    void Collect(ModelSetType type, int toys) {
        auto& items = PlayerData::Instance()->items;
        for (int i = 0; i < toys; ++i) items.EditValue().emplace_back(ToyName(type, i), false, type, 0);
        items.Save();
    }

    void SetLevels(int level, int globalLevel) {
        PlayerData::Instance()->level.SetValue(level);
        PlayerData::Instance()->globalLevel.SetValue(globalLevel);
    }

    // Everything, in one construction scope, then the keepers filled at once.
    void Build() {
        // Comes before the scope because the sets made inside it refer to these templates by name.
        AddShelfTemplates();
        endscreens::EndScreenFixture::Build([this] {
            system = &gametest::CreateModelSetSystem();
            // Sets go in by kTypes order, each with the achieve level at the same index, so the
            // two arrays must keep the same length.
            for (int i = 0; i < 4; ++i) system->modelSetData->modelSetList.push_back(MakeSet(kTypes[i], kAchieveLevels[i]));
            // The factory captures this and counts each shine as it is made, so a test can tell
            // how many were spawned.
            system->finalScreenShinePrefab = {"Shine", [this]() -> engine::GameObject& {
                                                  ++shinesMade;
                                                  engine::GameObject& shine = engine::GameObject::Create("Shine");
                                                  shine.AddComponent<engine::ParticleSystem>();
                                                  return shine;
                                              }};
            for (const char* name : {"candy", "forest"}) {
                ShelfKeeperView view;
                view.keeperName = name;
                system->modelSetData->shelfKeeperViews.push_back(view);
            }
            screens = canvas->GetComponent<UI::UIScreens>();
            // The compositions need the built end screens, so these are made first and then passed
            // on through the elements.
            built = EndScreensContent::Build(canvas->transform());
            ScreenCompositions::Elements elements;
            elements.endScreens = built.Compositions();
            ScreenCompositions::Build(*screens, elements);
            uiCamera = &Child("UICamera").AddComponent<engine::Camera>();
            engine::GameObject& mainObject = engine::GameObject::Create("Main Camera");
            // Tagged to tell it from the UI camera and the container's view camera, neither of
            // which gets a tag here.
            mainObject.SetTag("MainCamera");
            mainCamera = &mainObject.AddComponent<engine::Camera>();
            BuildContainer();
            engine::GameObject& invoker = engine::GameObject::Create("CommandInvoker");
            invoker.AddComponent<CommandInvoker>();
            // The counting command takes the place of the real start, so a finish that goes on to
            // the next level only raises a number.
            start = &Under(invoker, "StartGameCommand").AddComponent<CountingStart>();
            finish = &Under(invoker, "FinishGameCommand").AddComponent<FinishGameCommand>();
            linear = &Under(invoker, "FinishGameCommandLinear").AddComponent<FinishGameCommandLinear>();
        });
        // Each shelf is loaded before the start sequence below begins.
        for (const auto& set : system->modelSetData->modelSetList) Preload(set->shelfPrefab);
        // The start-up walk, as the loader runs it: the keeper shown last is the active one.
        container->StartSequence(container->Initialize());
        StepUntil([this] { return container->IsShelvesLoaded(); }, 1.0 / 60, 5);
        // A failed ASSERT leaves only this method, not the test that called it. A test that must
        // not go on after a failed Build has to check for a fatal failure itself.
        ASSERT_TRUE(container->IsShelvesLoaded());
    }

    // The level's set and its finished toy, as the earlier phases leave them.
    LinkModel& FinishedToy(ModelSetType type) {
        // Lives until the method returns, so the model has its scaleable part by the time the
        // scope closes.
        engine::ConstructionScope scope;
        GameStash::set = SetOf(type);
        // Has to follow the stash assignment and come before CurrentToyName, which reads the
        // current model info through the stashed set.
        GameStash::set->CheckForCurrentModelInfo();
        // ReportedItem adds the same "(Clone)" ending, so the two must change together.
        engine::GameObject& toy = engine::GameObject::Create(CurrentToyName() + "(Clone)");
        toy.transform().SetPosition({0, 1, -2});
        LinkModel& model = toy.AddComponent<LinkModel>();
        model.scaleablePart = &Under(toy, "Scaleable").transform();
        // The part sits 0.3 above the toy's root, so the two positions differ and a test can tell
        // which one was moved.
        model.scaleablePart->SetLocalPosition({0, 0.3f, 0});
        Under(*model.scaleablePart, "Body");
        GameStash::linkModel = &model;
        return model;
    }

    // The asset name of the level's toy.
    static std::string CurrentToyName() {
        // Needs a stashed set with a current model info, so it is for use after FinishedToy.
        return Code::Utility::AddressablesUtility::GetName(GameStash::set->CurrentModelInfo()->prefab);
    }
    // The landing report's item text.
    static std::string ReportedItem() { return ModelSetTypeName(GameStash::set->setType) + "_" + CurrentToyName() + "(Clone)"; }

    // Walks the keepers in order and returns the first place whose object name and shelf id both
    // match the stashed set's toy, or null when there is none. The pointer is not owned by the
    // caller.
    ShelfItem* CurrentItem() const {
        for (int k = 0; k < static_cast<int>(container->ShelvesKeepers().size()); ++k)
            for (const auto& item : Keeper(k)->ShelfItems())
                if (item && item->gameObject().name() == CurrentToyName() && item->ShelfId() == GameStash::set->shelfId)
                    return item.get();
        return nullptr;
    }

    // Gives null for a type outside kTypes. FinishedToy uses the result at once, so it must be
    // called with one of the four.
    std::shared_ptr<ModelSet> SetOf(ModelSetType type) const {
        for (const auto& set : system->modelSetData->modelSetList)
            if (set->setType == type) return set;
        return nullptr;
    }

    ShelvesKeeper* Keeper(int index) const { return container->ShelvesKeepers().at(index).get(); }

    // Sends only the press, straight to the finish screen's detector, with default event data; no
    // release follows.
    void Tap() {
        engine::PointerEventData press;
        built.finish->pointerDetecter->OnPointerDown(press);
    }

    // Steps frames of `dt` until `done` holds, for at most `limit` seconds; the time it took.
    double StepUntil(const std::function<bool()>& done, double dt, double limit = 30) {
        // The frame time stays in force after the call. The condition is checked before the first
        // step, so one that already holds costs no frame and returns 0.
        world.SetFrameTime(dt);
        const double from = engine::Time::timeAsDouble();
        while (!done() && engine::Time::timeAsDouble() - from < limit) fakes.Step();
        // Running into the limit is not reported as a failure: the caller gets roughly the limit
        // back and has to check the condition itself, as Build does.
        return engine::Time::timeAsDouble() - from;
    }
    void StepFor(double seconds, double dt) {
        world.SetFrameTime(dt);
        const double from = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - from < seconds - 1e-9) fakes.Step();
    }

    // The stored value of a preference, as read back from the store.
    int StoredValue(const std::string& key) const { return nlohmann::json::parse(Stored(key))["m_Value"].get<int>(); }

    TypeScreen Screen() const { return screens->CurrentScreen(); }

    // Tap, then the shelves screen, then its accept.
    void TapAndAccept(double dt = 1.0 / 60) {
        Tap();
        // Waits for the screen to become current, then half a second more before the click on
        // accept.
        StepUntil([this] { return Screen() == TypeScreen::SHELVES_SCREEN; }, dt);
        StepFor(0.5, dt);
        endscreens::Click(*built.shelves->acceptButton);
    }


    static engine::GameObject& Under(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& child = engine::GameObject::Create(name);
        // Passing false keeps the child's local values, so it starts at the parent's own position,
        // rotation and scale.
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    static engine::GameObject& Under(engine::Transform& parent, const std::string& name) { return Under(parent.gameObject(), name); }

    // A toy of no shelf.
    static constexpr const char* kGhostToy = "Monsters_Ghost";
    // The order matters in three places: it pairs shelves into keepers, gives each shelf template
    // its letter, and matches the achieve levels by index.
    static constexpr ModelSetType kTypes[] = {Monsters, Heroes, Fighters, Mages};
    // Far apart, so that no level here unlocks a set on the progress screen.
    static constexpr int kAchieveLevels[] = {1, 10, 20, 30};

    // The world belongs to the base class, so it already exists when this member is built from it.
    gametest::FakeAssets fakes{world};
    // The raw pointers from here on are null until Build fills them, and point at parts of the
    // scene that the fixture does not own.
    ModelSetSystem* system = nullptr;
    UI::UIScreens* screens = nullptr;
    EndScreensContent::Built built;
    engine::Camera* uiCamera = nullptr;
    engine::Camera* mainCamera = nullptr;
    ShelvesContainer* container = nullptr;
    engine::Transform* viewSpot = nullptr;
    CountingStart* start = nullptr;
    FinishGameCommand* finish = nullptr;
    FinishGameCommandLinear* linear = nullptr;
    // Raised by the template each shelf carries as its full-open effect, so it sums over all
    // shelves.
    int confettiSpawned = 0;
    int shinesMade = 0;

private:
    void AddShelfTemplates() {
        // Catalogued before the first name look-up, which takes the catalogue as it stands.
        fakes.Add(kGhostToy, gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Template);
        int order = 0;
        for (ModelSetType type : kTypes) {
            // Named so that each keeper sorts its two shelves in list order.
            fakes.AddTemplate(ShelfTemplateName(type, order++), [this, type]() -> engine::GameObject& { return BuildShelf(type); });
        }
    }
    // The letter comes from the position in kTypes: 0 gives 'A' and 2 gives 'C', so names sort in
    // list order. This holds for up to 26 types.
    static std::string ShelfTemplateName(ModelSetType type, int order) {
        return std::string(1, static_cast<char>('A' + order)) + "_Shelf_" + ModelSetTypeName(type);
    }

    // Runs each time the shelf template is made, and returns a whole shelf with its label,
    // environment, room and toy places.
    engine::GameObject& BuildShelf(ModelSetType type) {
        engine::GameObject& root = engine::GameObject::Create("Shelf_" + ModelSetTypeName(type));
        Shelf& shelf = root.AddComponent<Shelf>();
        shelf.setType = type;
        shelf.setName = ModelSetTypeName(type);
        shelf.nameTMP = &Under(root, "Name").AddComponent<engine::TextMesh>();
        shelf.localizationText = &Under(root, "Unknown").AddComponent<Localization::LocalizationText>();
        engine::GameObject& environment = Under(root, "Environment");
        environment.AddComponent<ShelfEnvironment>();
        Under(environment, "Flower").AddComponent<ShelfEnvironmentItemScale>();
        shelf.location = &Under(root, "Room").AddComponent<Location>();
        shelf.shelfObject = &Under(root, "ShelfObject").transform();
        // The template object belongs to this shelf alone, but its factory raises the counter
        // shared by the fixture.
        shelf.fullOpenFx = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Confetti", [this]() -> engine::GameObject& {
                                                                        ++confettiSpawned;
                                                                        return engine::GameObject::Create("Confetti");
                                                                    }});
        for (int i = 0; i < kToysPerSet; ++i) {
            engine::GameObject& item = Under(root, ToyName(type, i));
            // Places stand in a row 0.4 apart, from x = 0 to 1.6 for the five toys, so each has a
            // position of its own.
            item.transform().SetLocalPosition({0.4f * static_cast<float>(i), 0.5f, 0});
            // A scale other than 1 makes a difference between a toy's own size and its size on the
            // shelf visible to a test.
            item.transform().SetLocalScale(engine::Vector3::one() * 0.6f);
            ShelfItem& place = item.AddComponent<ShelfItem>();
            place.modelParts.emplace_back(&Under(item, "Body"));
            place.projection = &Under(item, "projection");
        }
        return root;
    }

    std::shared_ptr<ModelSet> MakeSet(ModelSetType type, int achieveLevel) {
        auto set = std::make_shared<ModelSet>();
        set->setType = type;
        set->achieveLevel = achieveLevel;
        // Finds the type's position in kTypes again, to arrive at the name AddShelfTemplates
        // registered. Fighters passes Monsters and Heroes, so order is 2 and the letter 'C'. If
        // the two ever disagreed, the reference would name a template that was not added.
        int order = 0;
        for (ModelSetType each : kTypes) {
            if (each == type) break;
            ++order;
        }
        set->shelfPrefab = fakes.TemplateReference(ShelfTemplateName(type, order));
        for (int i = 0; i < kToysPerSet; ++i) {
            // Registered just before the reference to it is taken, under the name its shelf place
            // also bears.
            fakes.Add(ToyName(type, i), gametest::FakeAssets::Mode::Finishes, gametest::FakeAssets::Kind::Template);
            set->modelInfos.push_back(std::make_shared<ModelInfo>());
            set->modelInfos.back()->prefab = fakes.TemplateReference(ToyName(type, i));
        }
        return set;
    }

    // Called inside Build's construction scope, so the spots, camera and prefab are all assigned
    // before that scope ends.
    void BuildContainer() {
        engine::GameObject& root = engine::GameObject::Create("ShelvesContainer");
        container = &root.AddComponent<ShelvesContainer>();
        container->leftSpot = &Under(root, "Left").transform();
        container->middleSpot = &Under(root, "Middle").transform();
        container->rightSpot = &Under(root, "Right").transform();
        // Left and right stand 6 units either side of the middle, all at the same depth.
        container->leftSpot->SetPosition({-6, 0, 5});
        container->middleSpot->SetPosition({0, 0, 5});
        container->rightSpot->SetPosition({6, 0, 5});
        viewSpot = &Under(root, "ViewSpot").transform();
        viewSpot->SetPosition({0, 1.5f, 2});
        container->locationViewSpot = viewSpot;
        container->shelfKeepersContainer = &Under(root, "Keepers").transform();
        engine::GameObject& cameraObject = Under(root, "ViewCamera");
        cameraObject.transform().SetPosition({0, 1, -3});
        container->viewCamera = &cameraObject.AddComponent<engine::Camera>();
        // Keepers from the template and the placed one below share BuildKeeper, so they have the
        // same spots.
        container->shelfKeeperPrefab = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"ShelvesKeeper", BuildKeeper});
        // As in the collection scene: a keeper placed beforehand, saved on the first start-up.
        engine::GameObject& preplaced = BuildKeeper();
        preplaced.transform().SetParent(container->shelfKeepersContainer.get(), false);
        // Set on the placed keeper only; those made from the template keep the component's
        // default.
        preplaced.GetComponent<ShelvesKeeper>()->addToSaved = true;
    }

    // Static, so it can serve as a plain factory for the template without capturing the fixture.
    static engine::GameObject& BuildKeeper() {
        engine::GameObject& keeper = engine::GameObject::Create("ShelvesKeeper");
        ShelvesKeeper& component = keeper.AddComponent<ShelvesKeeper>();
        for (int s = 0; s < kSpotsPerKeeper; ++s) {
            engine::GameObject& spot = Under(keeper, "Spot" + std::to_string(s));
            // Spots are stacked 1.2 apart, at heights 0 and 1.2, and are added in that order.
            spot.transform().SetLocalPosition({0, 1.2f * static_cast<float>(s), 0});
            component.shelfSpots.emplace_back(&spot.transform());
        }
        return keeper;
    }

    void Preload(const engine::AssetReferenceT<engine::ObjectTemplate>& reference) {
        auto handle = Code::Utility::AddressablesUtility::PreloadAssetAsync(reference);
        // The lambda holds the caller's reference by reference, which is fine because it is used
        // only while this call steps.
        fakes.StepUntil([&reference] { return Code::Utility::AddressablesUtility::IsLoaded(reference); });
        // On failure the message carries the asset's key. The ASSERT ends only this call, so Build
        // goes on to the next set.
        ASSERT_TRUE(Code::Utility::AddressablesUtility::IsLoaded(reference)) << reference.RuntimeKey();
    }
};

} // namespace finishtest
