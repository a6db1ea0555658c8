#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/phases/LocationPhaseTemplate.h"
#include "content/scene/GameLayers.h"
#include "content/templates/ShelfKeeperTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/collection/SetRoom.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/ShelfKeeperTitle.h"
#include "game/collection/ShelvesContainer.h"
#include "game/collection/ShelvesKeeper.h"
#include "game/core/EpicChanceData.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetSystem.h"
#include "game/interface/Moravel.h"
#include "game/interface/MoravelConfig.h"
#include "game/interface/PublisherSettings.h"
#include "game/interface/QvManager.h"
#include "game/interface/UIScreens.h"
#include "tests/content/ShippedSceneTest.h"

namespace {

constexpr float kToyHeight = 0.8f;

class CollectionContentTest : public ShippedSceneTest {
protected:
    template <typename T>
    static std::shared_ptr<T> Load(const engine::AssetReferenceT<T>& reference) {
        return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync(reference).WaitForCompletion();
    }

    static engine::GameObject& Make(const char* templateName) {
        auto objectTemplate =
            engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(templateName).WaitForCompletion();
        EXPECT_TRUE(objectTemplate && *objectTemplate) << templateName;
        return engine::Instantiate(*objectTemplate);
    }

    static const std::vector<ShelfKeeperView>& Views() { return ModelSetSystem::Instance()->ModelSetData()->shelfKeeperViews; }

    // Inside the camera's picture of the 540 by 960 portrait screen the tests run with.
    static bool Sees(const engine::Camera& camera, engine::Vector3 point) {
        engine::Vector3 v = camera.WorldToViewportPoint(point);
        return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
    }
};

TEST_F(CollectionContentTest, TheContainerHasEveryReferenceAndThePreplacedKeeperStandsInTheMiddle) {
    Build();
    ShelvesContainer* container = ShelvesContainer::Instance();
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(container->viewCamera && container->locationViewSpot && container->shelfKeepersContainer && container->leftSpot &&
                container->middleSpot && container->rightSpot && container->placeItemFx);
    EXPECT_FALSE(container->viewCamera->enabled()) << "only its pose and lens are used";
    ASSERT_TRUE(container->placeItemFxPrefab && *container->placeItemFxPrefab);
    engine::GameObject& spawned = engine::Instantiate(*container->placeItemFxPrefab);
    EXPECT_NE(spawned.GetComponentInChildren<engine::ParticleSystem>(), nullptr);
    ASSERT_TRUE(container->shelfKeeperPrefab && *container->shelfKeeperPrefab);
    EXPECT_EQ(container->shelfKeeperPrefab->name, ShelfKeeperTemplate::kName);
    ASSERT_NE(container->stickersCollectionData, nullptr);
    EXPECT_EQ(container->stickersCollectionData, ModelSetSystem::Instance()->stickersCollection);

    std::vector<ShelvesKeeper*> keepers = container->gameObject().GetComponentsInChildren<ShelvesKeeper>(true);
    ASSERT_EQ(keepers.size(), 1u);
    ShelvesKeeper& keeper = *keepers.front();
    EXPECT_TRUE(keeper.addToSaved);
    EXPECT_EQ(keeper.transform().parent(), container->shelfKeepersContainer.get());
    EXPECT_EQ(keeper.transform().position(), container->middleSpot->position());
}

// The shelves view shows the middle keeper's six rows, toys and all, and neither the keepers
// waiting at the sides nor the floor where the level plays.
TEST_F(CollectionContentTest, TheViewCameraFramesTheMiddleKeeperAloneAboveTheLevel) {
    Build();
    ShelvesContainer& container = *ShelvesContainer::Instance();
    const engine::Camera& view = *container.viewCamera;
    ShelvesKeeper& keeper = *container.gameObject().GetComponentInChildren<ShelvesKeeper>(true);
    for (const auto& spot : keeper.shelfSpots)
        for (float x : {-1.2f, 1.2f})
            for (float y : {0.0f, kToyHeight}) {
                engine::Vector3 corner = spot->position() + engine::Vector3(x, y, -0.3f);
                EXPECT_TRUE(Sees(view, corner)) << spot->gameObject().name() << " at " << x << ", " << y;
            }
    const float halfWidth = 1.6f;
    for (const auto* side : {container.leftSpot.get(), container.rightSpot.get()})
        for (float x : {-halfWidth, halfWidth})
            for (float y : {0.0f, ShelfKeeperTemplate::kHeight})
                EXPECT_FALSE(Sees(view, side->position() + engine::Vector3(x, y, -0.4f))) << side->gameObject().name();
    // The level's egg, cup, capsule and toy stay on the floor about the origin, well below 2.2;
    // the room step's room stands off to the side.
    for (float x : {-1.5f, 0.0f, 1.5f})
        for (float z : {-1.0f, 0.0f, LocationPhaseTemplate::kShowSpot.z}) EXPECT_FALSE(Sees(view, {x, 2.2f, z})) << x << ", " << z;
    for (float x : {-2.0f, 2.0f})
        for (float y : {0.0f, 3.0f})
            EXPECT_FALSE(Sees(view, LocationPhaseTemplate::kShowSpot + engine::Vector3(x, y, 0))) << "the room step's room";
    EXPECT_TRUE(Sees(view, container.locationViewSpot->position()));
}

TEST_F(CollectionContentTest, TheKeeperTemplateHasSixSpotsFromTopToBottomAShelfApart) {
    Build();
    engine::GameObject& object = Make(ShelfKeeperTemplate::kName);
    auto* keeper = object.GetComponent<ShelvesKeeper>();
    ASSERT_NE(keeper, nullptr);
    ASSERT_EQ(keeper->Capacity(), 6);
    for (size_t i = 1; i < keeper->shelfSpots.size(); ++i) {
        engine::Vector3 above = keeper->shelfSpots[i - 1]->localPosition(), below = keeper->shelfSpots[i]->localPosition();
        EXPECT_NEAR(above.y - below.y, ShelfKeeperTemplate::kRowPitch, 1e-4f) << i;
        EXPECT_EQ(above.x, below.x);
        EXPECT_EQ(above.z, below.z);
    }
    EXPECT_GT(keeper->shelfSpots.back()->localPosition().y, 0);
    EXPECT_LT(keeper->shelfSpots.front()->localPosition().y + kToyHeight, ShelfKeeperTemplate::kHeight);
}

TEST_F(CollectionContentTest, EveryKeeperViewResolvesInTheCatalogueAndLooksItsOwn) {
    Build();
    ASSERT_GE(Views().size(), 2u);
    std::vector<std::shared_ptr<engine::Material>> silhouettes;
    std::vector<std::string> shelfObjects;
    for (const ShelfKeeperView& view : Views()) {
        SCOPED_TRACE(view.keeperName);
        EXPECT_NE(Load(view.unlockSprite), nullptr);
        auto room = Load(view.setRoomPrefab);
        EXPECT_TRUE(room && *room);
        auto shelfObject = Load(view.shelfObjectPrefab);
        ASSERT_TRUE(shelfObject && *shelfObject);
        shelfObjects.push_back(shelfObject->name);
        engine::GameObject& made = engine::Instantiate(*shelfObject);
        EXPECT_FALSE(made.GetComponentsInChildren<engine::MeshRenderer>().empty());
        auto silhouette = Load(view.projectionMaterial);
        ASSERT_NE(silhouette, nullptr);
        silhouettes.push_back(silhouette);
    }
    EXPECT_NE(shelfObjects[0], shelfObjects[1]);
    EXPECT_NE(silhouettes[0], silhouettes[1]);
    EXPECT_NE(silhouettes[0]->GetColor("_BaseColor"), silhouettes[1]->GetColor("_BaseColor"));
}

TEST_F(CollectionContentTest, EveryKeeperNameIsInEveryLanguage) {
    Build();
    int languages = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(TOYEGGS_CONTENT_DATA) + "/localization")) {
        ++languages;
        nlohmann::json texts = nlohmann::json::parse(std::ifstream(file.path()));
        for (const ShelfKeeperView& view : Views())
            for (const std::string& key : {view.LocalozationKeyKeeper(), view.LocalozationKeyUI()}) {
                ASSERT_TRUE(texts.contains(key)) << file.path() << " lacks " << key;
                EXPECT_FALSE(texts[key].get<std::string>().empty()) << key;
            }
    }
    EXPECT_GE(languages, 1);
}

// A surface outside the clip would stay on screen through the whole wipe; rooms sharing a
// material would wipe together.
TEST_F(CollectionContentTest, EveryRoomIsASetRoomDrawnWhollyInItsOwnClipMaterialsWithATitle) {
    Build();
    std::vector<std::shared_ptr<engine::Material>> seen;
    for (const ShelfKeeperView& view : Views()) {
        SCOPED_TRACE(view.keeperName);
        auto roomTemplate = Load(view.setRoomPrefab);
        ASSERT_TRUE(roomTemplate && *roomTemplate);
        engine::GameObject& object = engine::Instantiate(*roomTemplate);
        world.Step();
        auto* room = object.GetComponent<SetRoom>();
        ASSERT_NE(room, nullptr);
        ASSERT_FALSE(room->titleObjects.empty());
        ASSERT_NE(room->keeperTitle.get(), nullptr);
        EXPECT_NE(room->keeperTitle->localizationTitle.get(), nullptr);
        EXPECT_NE(room->keeperTitle->secondNameTMP.get(), nullptr);
        // Only the floor and its rug, under the level's toys, take their shadows instead.
        for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
            if (renderer->bounds().max().y < 0.1f) continue;
            for (const auto& material : renderer->sharedMaterials()) {
                ASSERT_NE(material, nullptr);
                EXPECT_EQ(material->shader()->name(), "Toon/Clip") << renderer->gameObject().name();
            }
        }
        EXPECT_GT(room->materialsCount, 5);
        for (const auto& material : room->materials) {
            EXPECT_EQ(std::find(seen.begin(), seen.end(), material), seen.end()) << "shared with another room";
            seen.push_back(material);
        }
    }
}

TEST_F(CollectionContentTest, TheStartUpMakesTheRoomFromItsTemplateWithoutWarnings) {
    // As the app starts the publisher's package; the loader waits for it.
    Moravel::init(MoravelConfig());
    // Loads finish in step with the frames: the loader thread's pace is not what is checked.
    world.scene().System<engine::AssetSystem>().SetLockstep(true);
    Build();
    world.StepSeconds(6);
    ASSERT_TRUE(world.HasLog(engine::LogLevel::Info, "[GameInit] Finish"));
    EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, "SetRoomCreator"), 0);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Error, "SetRoomCreator"), 0);
    EXPECT_EQ(world.CountLog(engine::LogLevel::Warning, "Shelves"), 0);
    SetRoomCreator& creator = *SetRoomCreator::Instance();
    ASSERT_NE(creator.activeSetRoom.get(), nullptr);
    EXPECT_EQ(creator.activeSetRoom->gameObject().name().rfind("SetRoom_", 0), 0u);
    EXPECT_EQ(creator.hidePoint->position(), creator.leftPoint->position());
    EXPECT_LT(creator.leftPoint->position().x, -4);
    EXPECT_GT(creator.rightPoint->position().x, 4);
}

// The finish lifts the toy onto "topLayer" and lines the interface camera up with the main one,
// which must then leave that layer to it and draw the screens before it.
TEST_F(CollectionContentTest, TheInterfaceCameraDrawsOnlyTheTopLayerAfterTheScreens) {
    Build();
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    auto* ui = UI::UIScreens::Instance()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject().name(), "UI Camera");
    const uint32_t top = 1u << GameLayers::kTopLayer;
    EXPECT_EQ(ui->cullingMask(), top);
    EXPECT_EQ(main->cullingMask() & top, 0u);
    EXPECT_NE(main->cullingMask() & 1u, 0u);
    EXPECT_GT(ui->depth(), main->depth());
    EXPECT_EQ(ui->clearFlags(), engine::CameraClearFlags::Depth);
    auto* canvas = UI::UIScreens::Instance()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), main);
    engine::GameObject& shine = Make("FinishShine");
    for (engine::MeshRenderer* renderer : shine.GetComponentsInChildren<engine::MeshRenderer>())
        EXPECT_EQ(renderer->gameObject().layer(), GameLayers::kTopLayer);
}

// The finish stops only the shine's emission: its glow and rays fade out with it, and back in
// when the next finish starts it, whatever the frame time.
TEST_F(CollectionContentTest, TheShineFadesOutAndInWithItsEmission) {
    Build();
    engine::GameObject& shine = Make("FinishShine");
    auto* sparkles = shine.GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    auto alphas = [&shine] {
        std::vector<float> found;
        for (engine::MeshRenderer* fan : shine.GetComponentsInChildren<engine::MeshRenderer>())
            found.push_back(fan->sharedMaterial()->GetColor("_Color").a);
        return found;
    };
    ASSERT_EQ(alphas().size(), 2u);
    for (double dt : {1.0 / 60, 1.0 / 20}) {
        SCOPED_TRACE(dt);
        world.SetFrameTime(dt);
        sparkles->emission().enabled = false;
        world.StepSeconds(0.15);
        for (float alpha : alphas()) EXPECT_NEAR(alpha, 0.5f, 0.18f);
        world.StepSeconds(0.2);
        for (float alpha : alphas()) EXPECT_EQ(alpha, 0);
        sparkles->emission().enabled = true;
        world.StepSeconds(0.35);
        for (float alpha : alphas()) EXPECT_EQ(alpha, 1);
    }
}

// The heap shows each egg's epic chance from these tables, by its index among the set's eggs
// and the toys already collected: each needs an entry a toy, in percent.
TEST_F(CollectionContentTest, EverySetsEpicChancesHaveAnEntryPerToyInPercent) {
    Build();
    for (const auto& set : ModelSetSystem::Instance()->ModelSetData()->modelSetList) {
        SCOPED_TRACE(ModelSetTypeName(set->setType));
        ASSERT_TRUE(set->epicChanceData);
        const size_t toys = set->modelInfos.size();
        EXPECT_GE(set->epicChanceData->startChances.size(), toys);
        EXPECT_GE(set->epicChanceData->chanceSteps.size(), toys);
        for (float chance : set->epicChanceData->startChances) {
            EXPECT_GE(chance, 1);
            EXPECT_LE(chance, 100);
        }
    }
}

// A level gives one toy, and each set opens at its achieve level: until the whole collection is
// in, every level's heap must hold an egg, or the player would be left with nothing to choose.
// The flow may put any set first (the set route does), so the levels must hold in every order
// that brings one set to the front.
TEST_F(CollectionContentTest, EveryLevelUntilTheCollectionIsCompleteHasAnEggToChoose) {
    Build();
    ModelSetSystem::Instance()->Initialize();
    ModelSetData& data = *ModelSetSystem::Instance()->ModelSetData();
    std::vector<std::string> flows{Moravel::gameConfig().eggFlow1};
    for (const auto& set : data.modelSetList) flows.push_back(set->FlowTag());
    for (const std::string& flow : flows) {
        SCOPED_TRACE("flow " + flow.substr(0, 24));
        PublisherSettings settings;
        settings.gameConfig.eggFlow1 = flow;
        MoravelInternal::QvManager::Instance().Configure(settings);
        data.SortFromConfig();
        size_t toys = 0;
        for (const auto& set : data.modelSetList) toys += set->modelInfos.size();
        for (int level = 1; level <= static_cast<int>(toys); ++level) {
            size_t open = 0;
            for (const auto& set : data.modelSetList)
                if (set->achieveLevel <= level) open += set->modelInfos.size();
            EXPECT_GE(open, static_cast<size_t>(level))
                << ModelSetTypeName(data.modelSetList.front()->setType) << " first, level " << level
                << ": every open set's toys were collected before it";
        }
    }
}

} // namespace
