/*
 * Builds the main scene and adds an object whose behaviour, on its start, instantiates the
 * variant, moves the main camera to the variant's view and plays it. Build waits for the template
 * to load and shares it with that behaviour, so it is still there when OnStart needs it.
 */
#include "tests/capsules/CapsulePhaseShotScene.h"

#include <memory>

#include "content/scene/MainScene.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/LevelPhase.h"
#include "game/phases/capsule/CapsuleVariantFrame.h"

namespace {

// Plays the variant once the main scene has started, as its dispatcher would, the loader gone.
class PlayOnStart : public engine::Behaviour {
public:
    // OnStart dereferences this, so Build sets it right after adding the component.
    std::shared_ptr<engine::ObjectTemplate> variantTemplate;

protected:
    void OnStart() override {
        // Left in place, the loading screen would take the touches meant for the capsule.
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
        auto* variant = engine::Instantiate(*variantTemplate).GetComponent<CapsuleVariantFrame>();
        if (!variant) return;
        engine::Camera* main = engine::Camera::main();
        const engine::Camera& view = *variant->phaseView;
        // The view is copied once; the main camera does not follow later moves of `phaseView`.
        main->transform().SetPositionAndRotation(view.transform().position(), view.transform().rotation());
        main->SetFieldOfView(view.fieldOfView());
        variant->Initialize(CapsuleLevelPhase());
        variant->Play();
    }
};

} // namespace

bool CapsulePhaseShotScene::Build(const std::string& variant) {
    MainScene::Build();
    auto variantTemplate =
        engine::Scene::Current().System<engine::AssetSystem>().LoadAsync<engine::ObjectTemplate>(variant).WaitForCompletion();
    // Either a null pointer or an empty template counts as not found; the main scene has been
    // built by then.
    if (!variantTemplate || !*variantTemplate) return false;
    engine::GameObject::Create("CapsulePhaseShot").AddComponent<PlayOnStart>().variantTemplate = variantTemplate;
    return true;
}
