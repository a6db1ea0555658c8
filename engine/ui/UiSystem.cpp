#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiOverlayRenderer.h"
#include "engine/ui/UiParticles.h"

namespace engine {

UiSystem::UiSystem() : dispatcher_(*this) {
    // The input system has a lower order, so it is destroyed after this and outlives the router.
    input_ = &Scene::Current().System<InputSystem>();
    input_->AddRouter(this);
    ApplyDragThreshold();
    Scene::Current().System<UiOverlayRenderer>();
}

UiSystem::~UiSystem() { input_->RemoveRouter(this); }

// A window may report its dpi late, so it is read every frame.
void UiSystem::BeforeFrame() { ApplyDragThreshold(); }

void UiSystem::ApplyDragThreshold() { input_->SetDragThreshold(kDragThresholdAt96Dpi * Screen::dpi() / 96); }

void UiSystem::Render() {
    RedrawLiveParticles();
    UpdateCanvases();
}

void UiSystem::RedrawLiveParticles() {
    bool redraw = false;
    // Every one is asked, so each notes what it had.
    for (UiParticles* particles : particles_) redraw = particles->TakeRedraw() || redraw;
    if (redraw) UiChanges::Touch();
}

bool UiSystem::Route(PointerEventType type, PointerEventData& data) {
    UpdateLayout();
    return dispatcher_.Route(type, data);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::AddParticles(UiParticles& particles) {
    if (std::find(particles_.begin(), particles_.end(), &particles) == particles_.end()) particles_.push_back(&particles);
}

void UiSystem::RemoveParticles(UiParticles& particles) { std::erase(particles_, &particles); }

const std::vector<Canvas*>& UiSystem::canvases() {
    // Sorting orders and nesting can change at any time; the list is short, and an insertion
    // sort is stable without the buffer a stable sort takes.
    ordered_.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas()) ordered_.push_back(canvas);
    for (size_t i = 1; i < ordered_.size(); ++i)
        for (size_t j = i; j > 0 && ordered_[j]->sortingOrder() < ordered_[j - 1]->sortingOrder(); --j)
            std::swap(ordered_[j], ordered_[j - 1]);
    return ordered_;
}

uint64_t UiSystem::Poses() {
    if (posesAt_ == Transform::changeCount()) return poses_;
    uint64_t poses = 0;
    for (Canvas* canvas : canvases()) poses = poses * 31 + CanvasTraversal::PoseSignature(*canvas);
    poses_ = poses;
    posesAt_ = Transform::changeCount();
    return poses;
}

UiSystem::ChangeKey UiSystem::CurrentKey() {
    // Activity changes do not move the transform count, so the digest is taken afresh.
    posesAt_ = ~0ull;
    return {UiChanges::count(), Transform::changeCount(), Poses(), Screen::width(), Screen::height(), canvases_.size()};
}

bool UiSystem::Unchanged(ChangeKey& key) {
    if (key.ui != UiChanges::count() || key.screenWidth != Screen::width() || key.screenHeight != Screen::height() ||
        key.canvases != canvases_.size())
        return false;
    if (key.transforms == Transform::changeCount()) return true;
    if (key.poses != Poses()) return false;
    key.transforms = Transform::changeCount();
    return true;
}

void UiSystem::NoteReparented(RectTransform& rect) { reparented_.emplace_back(&rect); }

void UiSystem::SyncReparented() {
    std::vector<Ref<RectTransform>> moved;
    moved.swap(reparented_);
    for (const auto& rect : moved)
        if (rect) rect->SyncHierarchy();
}

void UiSystem::LayOutAll() {
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    SyncReparented();
    for (Canvas* canvas : canvases()) CanvasLayout::LayOut(*canvas, screen, !syncedAll_);
    syncedAll_ = true;
    // The layout's own writes are part of the state it settled.
    laidOut_ = CurrentKey();
    layoutValid_ = true;
}

void UiSystem::BatchAll() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t resets = Font::resetCount();
        for (Canvas* canvas : canvases()) CanvasLayout::Batch(*canvas, scratch_);
        // A glyph atlas that was cleared halfway leaves the earlier text pointing at nothing.
        if (Font::resetCount() == resets) break;
    }
    ++batchCount_;
    // Batching moves nothing, so the layout's key usually still holds.
    batched_ = laidOut_;
    if (!Unchanged(batched_)) batched_ = CurrentKey();
    batchValid_ = true;
}

void UiSystem::UpdateLayout() {
    if (!layoutValid_ || !Unchanged(laidOut_)) LayOutAll();
}

void UiSystem::UpdateCanvases() {
    UpdateLayout();
    if (!batchValid_ || !Unchanged(batched_)) BatchAll();
}

void UiSystem::ForceUpdateCanvases() {
    LayOutAll();
    BatchAll();
}

void UiSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    const auto& ordered = canvases();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        GraphicRaycaster::RaycastAll(**it, screenPoint, results);
}

void UiSystem::SetFocusedInputField(InputField* field) { focused_ = field; }

void UiSystem::HandleTextInput(const std::string& text) {
    InputField* field = focused_.get();
    if (field && field->isActiveAndEnabled()) field->InsertText(text);
}

} // namespace engine
