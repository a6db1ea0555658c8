/*
 * Runs the sticker step with no player: Build sets up the main scene, loads the toy and the phase,
 * and leaves a behaviour in the scene to drive them. On start the behaviour puts the toy in place,
 * fills the stash, plays the phase and writes down its drags. Each update then sends at most one
 * pointer event to the input system, so the phase gets its drags as pointer input. Times count
 * from the moment the phase is played, not from the scene's load.
 */
#include "tests/stickers/StickerShotScene.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "content/phases/LinkPhaseTemplate.h"
#include "content/scene/MainScene.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/core/GameStash.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/interface/UIScreens.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/sticker/StickerContainerWidget.h"
#include "game/phases/sticker/StickerPhase.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"

namespace {

// Times are in seconds after startedAt. arriveAt must be later than pressAt, as their difference
// divides the glide.
struct Drag {
    int slot;
    float pressAt;
    float arriveAt;
    float releaseAt;
};

// Plays the phase on an assembled toy once the main scene has started, the loader gone, and
// drags pictures from the tray onto the toy.
class PlayAndStick : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> phaseTemplate;
    std::shared_ptr<engine::ObjectTemplate> toyTemplate;
    ModelSetType setType = Monsters;
    bool release = false;

protected:
    void OnStart() override {
        for (engine::Transform* root : engine::Scene::Current().roots())
            if (engine::Transform* screen = root->FindDeepChild("LoadingScreen")) engine::Destroy(screen->gameObject());
        // The toy and the phase both have to exist before OnUpdate does anything; if either is
        // missing, OnStart leaves early and the drags stay empty.
        toy = engine::Instantiate(*toyTemplate, LinkPhaseTemplate::kModelSpot, engine::Quaternion::identity())
                  .GetComponent<LinkModel>();
        if (!toy) return;
        // As the assembly step leaves it: every part in its slot, pickable.
        toy->GroupAsCompleted();
        for (const auto& part : toy->useableParts) part->UseRaycast();
        // The toy and its set are in the stash before the phase is created and initialized.
        GameStash::linkModel = toy;
        auto set = std::make_shared<ModelSet>();
        set->setType = setType;
        GameStash::set = set;
        phase = engine::Instantiate(*phaseTemplate).GetComponent<StickerPhase>();
        if (!phase) return;
        phase->Initialize(StickerLevelPhase());
        phase->Play();
        startedAt = engine::Time::time();
        // Without release the first drag ends at 1e9 s, so the picture stays held. With it, the
        // second press comes 0.3 s after the first release.
        drags = {{0, 1.0f, 1.4f, release ? 1.8f : 1e9f}, {1, 2.1f, 2.6f, 2.9f}};
    }

    void OnUpdate() override {
        if (!phase || !toy || next >= drags.size() || (!release && next > 0)) return;
        const Drag& drag = drags[next];
        const float t = engine::Time::time() - startedAt;
        auto& input = engine::Scene::Current().System<engine::InputSystem>();
        if (!pressed && t >= drag.pressAt) {
            // Both ends are read once, at the press, and stay fixed for the whole glide.
            from = Picture(drag.slot);
            target = Screen(Target(next));
            pointer = from;
            input.PointerDown(0, from);
            pressed = true;
        } else if (pressed && t < drag.releaseAt) {
            // The picture rides above the finger, and the phase looks through the picture.
            const engine::Vector2 lift = Held() ? Held()->ScreenPosition() - pointer : engine::Vector2::zero();
            // For the first drag, t = 1.2 gives (1.2 - 1.0) / 0.4 = 0.5, halfway. After arriveAt
            // the clamp keeps k at 1 and the pointer rests at the end.
            const float k = std::clamp((t - drag.pressAt) / (drag.arriveAt - drag.pressAt), 0.0f, 1.0f);
            pointer = from + (target - lift - from) * k;
            input.PointerMove(0, pointer);
        } else if (pressed) {
            // Let go where the last move left the pointer, even if a long frame skipped the end of
            // the glide.
            input.PointerUp(0, pointer);
            pressed = false;
            ++next;
        }
    }

private:
    static engine::Vector2 Screen(engine::Vector3 point) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    // Null while no picture is held; the phase keeps ownership.
    UIStickerImage* Held() const { return phase->activeUIStickerImage.get(); }
    static engine::Vector2 Picture(int slot) {
        auto* tray = UI::UIScreens::Instance()->GetElement<UI::StickerContainerWidget>();
        const auto& slots = tray->ActiveUIStickers();
        // The slot counts in the tray's list as it stands at the press and wraps round: slot 1 in
        // a list of one is slot 0.
        return slots[static_cast<size_t>(slot) % slots.size()]->UiStickerImage().ScreenPosition();
    }
    // Where the view's ray through a part's centre meets that part: on the part it meets most
    // squarely, then on the next.
    engine::Vector3 Target(size_t rank) const {
        std::vector<engine::Renderer*> parts;
        for (const auto& part : toy->useableParts)
            if (part && part->Renderer()) parts.push_back(part->Renderer());
        const engine::Vector3 eye = engine::Camera::main()->transform().position();
        std::vector<std::pair<float, engine::Vector3>> seen;
        for (const engine::Renderer* part : parts) {
            engine::RaycastHit hit;
            // A part hidden behind another is passed over, because the ray then meets the other
            // part's collider first. The collider has to sit on the same object as the renderer.
            if (engine::Physics::Raycast(eye, part->bounds().center - eye, hit, StickerPhase::kRayLength, phase->layerMask) &&
                &hit.collider->gameObject() == &part->gameObject())
                seen.emplace_back(engine::Vector3::Dot(hit.normal, (eye - hit.point).normalized()), hit.point);
        }
        // With no part in view the toy's own position has to do.
        if (seen.empty()) return toy->transform().position();
        // Squarest first; the stable sort keeps equal parts in the toy's order, so the choice
        // repeats from run to run.
        std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // With a single visible part, the second drag goes to the same part as the first.
        return seen[std::min(rank, seen.size() - 1)].second;
    }

    engine::Ref<LinkModel> toy;
    engine::Ref<StickerPhase> phase;
    float startedAt = 0;
    std::vector<Drag> drags;
    size_t next = 0;
    bool pressed = false;
    engine::Vector2 from{};
    engine::Vector2 target{};
    engine::Vector2 pointer{};
};

} // namespace

bool StickerShotScene::Build(const std::string& toy, bool release) {
    MainScene::Build();
    auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
    auto phaseTemplate = assets.LoadAsync<engine::ObjectTemplate>("StickerPhase").WaitForCompletion();
    auto toyTemplate = assets.LoadAsync<engine::ObjectTemplate>(toy).WaitForCompletion();
    if (!phaseTemplate || !*phaseTemplate || !toyTemplate || !*toyTemplate) return false;
    // OnStart dereferences both templates, so the fields below must be filled before it runs.
    auto& driver = engine::GameObject::Create("StickerShot").AddComponent<PlayAndStick>();
    driver.phaseTemplate = phaseTemplate;
    driver.toyTemplate = toyTemplate;
    // "Heroes_Captain" is cut to "Heroes"; a name without an underscore is looked up whole, and an
    // unknown type falls back to Monsters.
    driver.setType = ModelSetTypeFromName(toy.substr(0, toy.find('_'))).value_or(Monsters);
    driver.release = release;
    return true;
}
