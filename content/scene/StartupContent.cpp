#include "content/scene/StartupContent.h"

#include <memory>

#include "content/scene/CollectionContent.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "game/collection/SetRoomCreator.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/ModelSetSystem.h"
#include "game/core/Runtime.h"

namespace {

// A data asset the scene is given, read as the scene is built; one that does not load has
// been reported by the asset system and is left unset.
template <typename T>
std::shared_ptr<T> SceneAsset(const char* name) {
    return engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<T>(name).WaitForCompletion();
}

} // namespace

void StartupContent::AddCollectionServices() {
    auto& system = engine::GameObject::Create("ModelSetSystem").AddComponent<ModelSetSystem>();
    system.modelSetData = SceneAsset<ModelSetData>(kModelSetData);
    if (auto shine = SceneAsset<engine::ObjectTemplate>(kFinishShine)) system.finalScreenShinePrefab = *shine;
    system.stickersCollection = SceneAsset<StickersCollectionData>(kStickersCollection);
    system.foilPhaseData = SceneAsset<Code::Data::FoilPhaseLinksData>(kFoilPhases);
    system.crashPhaseData = SceneAsset<Code::Data::CrashPhaseLinksData>(kCrashPhases);
    system.capsulePhase = SceneAsset<Core::Data::CapsulePhaseLinksData>(kCapsulePhases);
    CollectionContent::AddSetRoomCreator();
}

GameInit& StartupContent::AddLoader(const LoadingScreen::Parts& loadingScreen) {
    auto& loader = loadingScreen.screen.AddComponent<GameInit>();
    loader.loadingBar = &loadingScreen.bar;
    loader._shaderVariantCollection = engine::AssetReferenceT<engine::ShaderCollection>(kGameShadersGuid);
    // The scene's own services, as the editor links them.
    loader._runtime = engine::FindObjectOfType<Runtime>();
    loader._shelvesContainer = engine::FindObjectOfType<ShelvesContainer>();
    loader._roomCreator = engine::FindObjectOfType<SetRoomCreator>();
    return loader;
}
