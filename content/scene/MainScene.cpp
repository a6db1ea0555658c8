#include "content/scene/MainScene.h"

#include <mutex>
#include <thread>

#include "content/check/ContentCheck.h"
#include "content/interface/AdsCanvasContent.h"
#include "content/interface/EndScreensContent.h"
#include "content/interface/HudContent.h"
#include "content/interface/DebugContent.h"
#include "content/interface/InputHandlerContent.h"
#include "content/interface/ScreenCompositions.h"
#include "content/interface/SettingsContent.h"
#include "content/interface/TutorialContent.h"
#include "content/phases/FoilPrints.h"
#include "content/phases/LocationPhaseTemplate.h"
#include "content/phases/StickerPhaseTemplate.h"
#include "content/scene/CollectionContent.h"
#include "content/scene/DatabaseFiles.h"
#include "content/scene/GameLayers.h"
#include "content/scene/LoadingScreen.h"
#include "content/scene/SceneLook.h"
#include "content/scene/SoundContent.h"
#include "content/scene/StartupContent.h"
#include "content/scene/VibrationContent.h"
#include "content/templates/ChocolateShellTemplate.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EggTemplate.h"
#include "content/templates/FragmentCapsuleTemplate.h"
#include "content/templates/SceneObjects.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/FinishGameCommand.h"
#include "game/collection/FinishGameCommandLinear.h"
#include "game/core/AddressablesStaticCatalog.h"
#include "game/core/CommandInvoker.h"
#include "game/core/DataAssetLoaders.h"
#include "game/core/Eye.h"
#include "game/core/GameDebug.h"
#include "game/core/Database.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/Runtime.h"
#include "game/core/StartGameCommand.h"
#include "game/interface/LevelProgressWidget.h"
#include "game/interface/UIScreens.h"

using engine::GameObject;
using engine::Transform;

namespace {

void AddServices() {
    GameObject::Create("Runtime").AddComponent<Runtime>();
    GameObject::Create("Database").AddComponent<Database>().databaseCollection = DatabaseFiles::Load();
    GameObject::Create("AddressablesStaticCatalog").AddComponent<Code::Utility::AddressablesStaticCatalog>()._staticCatalogData =
        StaticCatalogData::FromAssetCatalog(engine::Scene::Current().System<engine::AssetSystem>().catalog());
    StartupContent::AddCollectionServices();
    CollectionContent::AddShelvesContainer();
    SoundContent::BuildSound();
    VibrationContent::BuildVibrationInitiator();
}

// The invoker registers its commands in child order when it is set up.
void AddCommandInvoker() {
    GameObject& invoker = GameObject::Create("CommandInvoker");
    invoker.AddComponent<CommandInvoker>();
    SceneObjects::Child(invoker.transform(), "StartGameCommand").AddComponent<StartGameCommand>();
    SceneObjects::Child(invoker.transform(), "LaunchLevelCommand").AddComponent<LaunchLevelCommand>();
    SceneObjects::Child(invoker.transform(), "FinishGameCommand").AddComponent<FinishGameCommand>();
    SceneObjects::Child(invoker.transform(), "FinishGameCommandLinear").AddComponent<FinishGameCommandLinear>();
}

// The rig on the main camera reads its lens when it is set up, so the camera comes first.
engine::Camera& AddCameraAndLight() {
    engine::Camera& camera = SceneLook::AddMainCamera({0, 1.7f, -5.2f}, {0, 0.75f, 0}, 40);
    camera.gameObject().AddComponent<Eye>();
    SceneLook::AddToonLight();
    SceneLook::AddRenderFeatures();
    return camera;
}

void AddDebugConsoleSwitch() { GameObject::Create("GameDebug").AddComponent<GameDebug>(); }

// The canvas, its screen manager at the root: the touch hub at the bottom, the screens, the
// tutorial overlays above them (the popup moves above all when it shows).
Transform& AddCanvas(engine::Camera& mainCamera) {
    GameObject& root = SceneLook::AddCanvas();
    SceneLook::AddUiCamera(root, mainCamera);
    auto& screens = root.AddComponent<UI::UIScreens>();
    InputHandlerContent::Build(root.transform());
    HudContent::Built hud = HudContent::Build(root.transform());
    ScreenCompositions::Elements elements;
    hud.AddTo(elements);
    elements.endScreens = EndScreensContent::Build(root.transform()).Compositions();
    TutorialContent::Build(root.transform());
    // Over the tutorials: the open panel covers everything, and the debug buttons stay reachable.
    elements.settings = &SettingsContent::Build(root.transform());
    ScreenCompositions::Build(screens, elements);
    DebugContent::Build(root.transform());
    return root.transform();
}

void AddLoadingScreen(Transform& canvas) { StartupContent::AddLoader(LoadingScreen::Build(canvas)); }

// Reports what is wrong with the shipped content; the game goes on with what it has.
void CheckContent() {
    const engine::AssetCatalog& catalog = engine::Scene::Current().System<engine::AssetSystem>().catalog();
    ContentCheck::CheckTemplates(catalog);
    if (const auto& collection = ModelSetSystem::Instance()->ModelSetData()) ContentCheck::CheckCollection(*collection, catalog);
}

// What the first levels' frames would otherwise make, made beside the loading bar on one thread:
// the loads the bar waits for share the cores with it. First what the first egg heap shows.
void PrepareAhead() {
    static std::once_flag started;
    std::call_once(started, [] {
        std::thread([] {
            EggTemplate::PrepareLooks();
            FoilPrints::PrepareTextures();
            FragmentCapsuleTemplate::PrepareFragments();
            LocationPhaseTemplate::PrepareAhead();
        }).detach();
    });
}

// The big step hierarchies are built ahead over the loading frames, and again after each use.
// The choice first: the first level opens on it as soon as the loading ends.
void KeepSpares() {
    engine::Scene& scene = engine::Scene::Current();
    if (const engine::ObjectTemplate* choice = engine::ObjectTemplates::Find("ChoicePhase")) scene.KeepSpare(*choice);
    for (const engine::ObjectTemplate& objectTemplate : ContentTemplates::All()) scene.KeepSpare(objectTemplate);
}

} // namespace

void MainScene::Build() {
    GameLayers::Name();
    ContentTemplates::Register();
    DataAssetLoaders::Register();
    ChocolateShellTemplate::PrepareTiles();
    StickerPhaseTemplate::PrepareEmblem();
    PrepareAhead();
    KeepSpares();
    {
        engine::ConstructionScope scope;
        AddServices();
        // Before the invoker: the commands cache the main camera as they are registered.
        engine::Camera& mainCamera = AddCameraAndLight();
        AddCommandInvoker();
        AddDebugConsoleSwitch();
        Transform& canvas = AddCanvas(mainCamera);
        AdsCanvasContent::Build();
        AddLoadingScreen(canvas);
    }
    CheckContent();
}
