/*
 * Carries one loose part at a time: Tick picks it by attempt_, waits until the part and the camera
 * rest, then queues the whole drag at once. Both ends of the drag are fixed when it is queued, so
 * movement before that would make it miss.
 */
#include "tests/selfplay/strategies/AssemblyStrategy.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"
#include "game/phases/assembly/LinkPhase.h"
#include "tests/selfplay/Gesture.h"
#include "tests/selfplay/SceneView.h"

namespace selfplay {

namespace {

constexpr int kGlideFrames = 24, kRestInSlot = 21, kPause = 12;
// The parts lie still this long before a grip: the lay-out has ended.
constexpr int kStillFrames = 10;

LinkPhase* RunningAssembly() {
    LinkPhase* phase = engine::FindObjectOfType<LinkPhase>();
    return phase && phase->linkModel && !phase->isCompleted ? phase : nullptr;
}

// The loose parts whose slot shows.
std::vector<LinkModelPart*> LooseParts(const LinkModel& toy) {
    std::vector<LinkModelPart*> loose;
    for (const auto& part : toy.UseableParts())
        if (part && !part->IsConnected() && part->Projection() && !part->Projection()->IsHided())
            loose.push_back(part.get());
    return loose;
}

// The centre of the visible box is used because a pivot may lie off the shape; without active
// renderers the transform's position has to do.
engine::Vector2 OnScreen(const engine::Component& thing) {
    const auto box = SceneView::BoundsOf(thing.gameObject());
    return SceneView::Project(box ? box->center : thing.transform().position());
}

} // namespace

void AssemblyStrategy::Reset() {
    attempt_ = 0;
    lastGrip_.reset();
    stillFrames_ = 0;
}

bool AssemblyStrategy::Plays(const SceneView& view) const {
    const LinkPhase* phase = RunningAssembly();
    return view.screen() == TypeScreen::LINK_PHASE_SCREEN && phase && !LooseParts(*phase->linkModel).empty();
}

void AssemblyStrategy::Tick(const SceneView& view, Gesture& gesture) {
    const LinkPhase* phase = RunningAssembly();
    if (!phase || gesture.busy()) return;
    const std::vector<LinkModelPart*> loose = LooseParts(*phase->linkModel);
    if (loose.empty()) return;
    // The remainder keeps the index in range as parts connect and the list shrinks: attempt 4 with
    // 3 loose parts takes index 1.
    LinkModelPart& part = *loose[static_cast<size_t>(attempt_) % loose.size()];
    const engine::Vector2 grip = OnScreen(part);
    // Less than half a pixel of movement counts as still. The first reading gives 0, so a grip
    // needs 11 readings in all.
    stillFrames_ = lastGrip_ && engine::Vector2::Distance(grip, *lastGrip_) < 0.5f ? stillFrames_ + 1 : 0;
    lastGrip_ = grip;
    if (!view.cameraSettled() || stillFrames_ < kStillFrames) return;
    gesture.Press(grip);
    gesture.GlideTo(OnScreen(*part.Projection()), kGlideFrames);
    gesture.Pause(kRestInSlot);
    gesture.Release();
    gesture.Pause(kPause);
    ++attempt_;
    // The next part's stillness is counted from nothing, not against this grip.
    lastGrip_.reset();
}

} // namespace selfplay
