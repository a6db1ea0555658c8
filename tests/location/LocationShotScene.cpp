/*
 * Build sets up the main scene, loads both templates and hands them to a single driver object.
 * When the driver starts, it puts the toy and its set into GameStash, then creates the phase,
 * matches the main camera to it, initializes it and plays it. From then on each update turns
 * elapsed time into pointer events, so the toy is dragged through the input system and not moved
 * directly.
 */
#include "tests/location/LocationShotScene.h"

#include <algorithm>
#include <memory>

#include "content/scene/MainScene.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/LocationModel.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/LocationSpot.h"

namespace {

// Plays the phase once the main scene has started, the loader gone, and drags the toy.
class PlayAndDrag : public engine::Behaviour {
public:
    // Shared ownership keeps the templates alive from Build until OnStart instantiates them.
    std::shared_ptr<engine::ObjectTemplate> phaseTemplate;
    std::shared_ptr<engine::ObjectTemplate> toyTemplate;
    ModelSetType setType = Monsters;

protected:
    // An early return here leaves phase empty, which OnUpdate takes as nothing to do.
    void OnStart() override {
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
        auto* toy = engine::Instantiate(*toyTemplate).GetComponent<LinkModel>();
        if (!toy) return;
        toy->GroupAsCompleted();
        GameStash::linkModel = toy;
        auto set = std::make_shared<ModelSet>();
        set->setType = setType;
        GameStash::set = set;
        phase = engine::Instantiate(*phaseTemplate).GetComponent<LocationPhase>();
        if (!phase) return;
        engine::Camera* main = engine::Camera::main();
        const engine::Camera& view = *phase->phaseView;
        // Screen() projects through the main camera, so that camera needs the phase's pose and
        // field of view before any drag coordinates are worked out.
        main->transform().SetPositionAndRotation(view.transform().position(), view.transform().rotation());
        main->SetFieldOfView(view.fieldOfView());
        if (auto* model = toy->GetComponent<LocationModel>())
            model->OnModelPlaced.Add([model] { engine::Log::Info(engine::Format("Location shot: placed on {0}", model->SpotNumber())); },
                                     model);
        phase->Initialize(LinkLevelPhase());
        phase->Play();
        startedAt = engine::Time::time();
    }

    void OnUpdate() override {
        // The clock runs from Play even while the location is still unset, so a late location
        // delays the press past 1 s.
        if (!phase || !GameStash::location) return;
        const float t = engine::Time::time() - startedAt;
        auto& input = engine::Scene::Current().System<engine::InputSystem>();
        // Both points are projected afresh each frame, so the drag follows them if they or the
        // camera move.
        const engine::Vector2 stand = Screen(phase->modelSpot->position());
        const engine::Vector2 target = Screen(GameStash::location->LocationSpots().front()->MagniteCenter().position());
        // At most one stage runs per update, so even after a long frame the press, the moves and
        // the release arrive in that order on separate frames.
        if (stage == 0 && t >= 1.0f) {
            input.PointerDown(0, stand);
            ++stage;
        } else if (stage == 1 && t >= 1.1f) {
            // At 1.3 s k is (1.3 - 1.1) / 0.4 = 0.5, half way. The clamp makes the last move land
            // exactly on the target, where the pointer then rests until its release.
            const float k = std::min(1.0f, (t - 1.1f) / 0.4f);
            input.PointerMove(0, stand + (target - stand) * k);
            if (k >= 1) ++stage;
        } else if (stage == 2 && t >= 2.2f) {
            input.PointerUp(0, target);
            ++stage;
        }
    }

private:
    static engine::Vector2 Screen(engine::Vector3 point) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    engine::Ref<LocationPhase> phase;
    float startedAt = 0;
    int stage = 0;
};

} // namespace

bool LocationShotScene::Build(const std::string& setType, const std::string& toy) {
    MainScene::Build();
    auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
    auto phaseTemplate = assets.LoadAsync<engine::ObjectTemplate>("LocationPhase").WaitForCompletion();
    auto toyTemplate = assets.LoadAsync<engine::ObjectTemplate>(toy).WaitForCompletion();
    // The main scene is already built by now, so a false result leaves it standing without a
    // driver.
    if (!phaseTemplate || !*phaseTemplate || !toyTemplate || !*toyTemplate) return false;
    auto& driver = engine::GameObject::Create("LocationShot").AddComponent<PlayAndDrag>();
    driver.phaseTemplate = phaseTemplate;
    driver.toyTemplate = toyTemplate;
    // An unrecognised set type name falls back to Monsters and does not fail the build.
    driver.setType = ModelSetTypeFromName(setType).value_or(Monsters);
    return true;
}
