/*
 * Update takes a snapshot of the running game once per call: the screen, phase, levels, hosted
 * variant, egg heap, ad and camera. It also counts for how many updates in a row the screen and
 * the camera have stayed the same, by comparing with the values kept from the call before. The
 * remaining methods are stateless helpers that look things up or find where on the screen an
 * object or button lies.
 */
#include "tests/selfplay/SceneView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStash.h"
#include "game/core/LaunchLevelCommand.h"
#include "game/core/ModelSet.h"
#include "game/core/PlayerData.h"
#include "game/interface/AdsScreen.h"
#include "game/interface/UIScreens.h"
#include "game/phases/capsule/CapsulePhase.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "game/phases/crash/CrashPhase.h"
#include "game/phases/foil/FoilPhase.h"

namespace selfplay {

namespace {

// The variant a running dispatcher hosts, else empty: its class, and its template's name when
// that tells it apart (one class serves several capsule props).
template <typename Dispatcher>
std::string HostedVariant() {
    Dispatcher* step = engine::FindObjectOfType<Dispatcher>();
    if (!step || !step->activePhase) return "";
    // Dereferencing inside typeid gives the running object's own class, not the type the
    // dispatcher declares.
    const std::string type = SceneView::ClassName(typeid(*step->activePhase.get()));
    const std::string& object = step->activePhase->Transform().gameObject().name();
    // A class StandartCapsulePhase on an object named "Jar" gives "StandartCapsulePhase/Jar". A
    // name that is empty or begins with the class name adds nothing, so the class stands alone.
    return object.empty() || object.starts_with(type) ? type : type + "/" + object;
}

// Several eggs of one set count once, and inactive eggs are left out. The result is empty while
// any link from the phase to its container is missing.
std::set<std::string> HeapSets() {
    std::set<std::string> sets;
    const ChoicePhase* phase = engine::FindObjectOfType<ChoicePhase>();
    if (!phase || !phase->choicePoint || !phase->choicePoint->choiceContainer) return sets;
    for (const auto& egg : phase->choicePoint->choiceContainer->eggs)
        if (egg && egg->gameObject().activeInHierarchy()) sets.insert(ModelSetTypeName(egg->SetType()));
    return sets;
}

} // namespace

void SceneView::Update() {
    const UI::UIScreens* screens = engine::FindObjectOfType<UI::UIScreens>();
    const TypeScreen screen = screens ? screens->CurrentScreen() : TypeScreen::NONE;
    // Compared before screen_ is overwritten below; the first update on a new screen counts as 0.
    screenFrames_ = screen == screen_ ? screenFrames_ + 1 : 0;
    screen_ = screen;
    const LaunchLevelCommand* launch = engine::FindObjectOfType<LaunchLevelCommand>();
    // -1 stands for no launch command in the scene.
    phaseId_ = launch ? launch->PhaseId() : -1;
    const PlayerData* player = engine::FindObjectOfType<PlayerData>();
    level_ = player ? player->level.Value() : 0;
    globalLevel_ = player ? player->globalLevel.Value() : 0;
    // An ended step stays until the level ends: the screen tells which one runs.
    if (screen_ == TypeScreen::FOIL_PHASE_SCREEN) variant_ = HostedVariant<FoilPhase>();
    else if (screen_ == TypeScreen::CRASH_PHASE_SCREEN) variant_ = HostedVariant<CrashPhase>();
    else if (screen_ == TypeScreen::CAPSULE_PHASE_SCREEN) variant_ = HostedVariant<CapsulePhase>();
    else variant_.clear();
    // Off the choice screen the heap is emptied, so sets from an earlier choice do not linger.
    heap_ = screen_ == TypeScreen::CHOICE_PHASE_SCREEN ? HeapSets() : std::set<std::string>{};
    const AdsScreen* ad = engine::FindObjectOfType<AdsScreen>();
    // The small threshold treats an almost transparent ad screen as hidden, and one that is fading
    // in as showing.
    adShowing_ = ad && ad->group && ad->group->alpha() > 0.01f;

    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the last pose is kept, but the count starts again from 0.
    if (!camera) {
        stillFrames_ = 0;
        return;
    }
    const engine::Vector3 position = camera->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    // Position and direction are stored together, so checking the first covers both. The first
    // camera ever seen has nothing to compare with and counts as moving.
    const bool still = cameraPosition_ && engine::Vector3::Distance(position, *cameraPosition_) < 1e-4f &&
                       engine::Vector3::Distance(forward, *cameraForward_) < 1e-4f;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    cameraPosition_ = position;
    cameraForward_ = forward;
}

std::string SceneView::setName() const { return GameStash::set ? GameStash::set->FullTag() : "none"; }

float SceneView::width() const { return static_cast<float>(engine::Screen::width()); }
float SceneView::height() const { return static_cast<float>(engine::Screen::height()); }

// Gives the zero point when there is no main camera, which a caller cannot tell from the screen's
// corner.
engine::Vector2 SceneView::Project(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? static_cast<engine::Vector2>(camera->WorldToScreenPoint(world)) : engine::Vector2();
}

engine::Vector2 SceneView::Project(const engine::Transform& transform) { return Project(transform.position()); }

// Empty when no renderer is found. The first renderer's bounds start the box, as growing a default
// one could draw in the world's origin.
std::optional<engine::Bounds> SceneView::BoundsOf(const engine::GameObject& object) {
    std::optional<engine::Bounds> box;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(false)) {
        const engine::Bounds bounds = renderer->bounds();
        if (box) box->Encapsulate(bounds);
        else box = bounds;
    }
    return box;
}

engine::Vector2 SceneView::Middle(const engine::Button& button) {
    const engine::RectTransform* rect = engine::RectTransform::Of(button.gameObject());
    return rect ? rect->screenRect().center() : engine::Vector2();
}

// The scale test holds back a button that is still growing into place: at 0.5 it is refused, at 1
// accepted.
bool SceneView::Pressable(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable() &&
           button->transform().localScale().x > 0.99f;
}

std::string SceneView::ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free. If
    // demangling fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "UI::UIScreens" becomes "UIScreens".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace selfplay
