#include "engine/ui/RectTransform.h"

#include <cmath>
#include <optional>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vector2 LerpEach(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

bool SameBits(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

template <typename T>
void TakeFirst(T*& slot, Component* component) {
    if (!slot) slot = ComponentCast<T>(component);
}

} // namespace

RectTransform* RectTransform::Of(const GameObject& object) {
    // The class is final, so comparing the dynamic type is exact and cheaper than a cast. The
    // Transform comes first on every object and the RectTransform usually right after it.
    const auto& components = object.components();
    for (size_t i = 1; i < components.size(); ++i)
        if (typeid(*components[i]) == typeid(RectTransform)) return static_cast<RectTransform*>(components[i].get());
    return nullptr;
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* existing = Of(object)) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform::RectTransform() { UiChanges::Touch(); }

RectTransform::~RectTransform() { UiChanges::Touch(); }

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    uint64_t version = parent ? parent->gameObject().componentsVersion() : 0;
    if (parent != parentKey_ || version != parentVersion_) {
        parentKey_ = parent;
        parentRect_ = parent ? Of(parent->gameObject()) : nullptr;
        parentVersion_ = version;
    }
    return parentRect_;
}

Rect RectTransform::rect() const {
    RectTransform* parent = parentRect();
    return RectIn(parent ? parent->rect().size() : Vector2::zero());
}

Rect RectTransform::RectIn(Vector2 parentSize) const {
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    return parent ? AnchorReferenceIn(parent->rect()) : Vector2::zero();
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& outer) const {
    Vector2 at = LerpEach(anchorMin_, anchorMax_, pivot_);
    return {outer.x + outer.width * at.x, outer.y + outer.height * at.y};
}

Vector2 RectTransform::TransformPosition() const {
    Vector3 local = transform().localPosition();
    return {local.x, local.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector2 position = TransformPosition();
    if (!bound_ || !SameBits(position, written_)) return position - AnchorReference();
    return anchoredPosition_;
}

void RectTransform::Pull() {
    if (!Moved()) return;
    PullAt(AnchorReference());
}

bool RectTransform::Moved() const { return !bound_ || !SameBits(TransformPosition(), written_); }

void RectTransform::PullAt(Vector2 reference) {
    Vector2 position = TransformPosition();
    anchoredPosition_ = position - reference;
    written_ = position;
    bound_ = true;
}

void RectTransform::Push() { PushAt(AnchorReference()); }

void RectTransform::PushAt(Vector2 reference) {
    Vector2 target = reference + anchoredPosition_;
    Vector3 local = transform().localPosition();
    if (local.x != target.x || local.y != target.y) transform().SetLocalPosition({target.x, target.y, local.z});
    written_ = target;
    bound_ = true;
}

void RectTransform::SyncChildren() {
    for (Transform* child : transform().children()) {
        if (RectTransform* rect = Of(child->gameObject())) {
            rect->Pull();
            rect->Push();
            rect->SyncChildren();
        }
    }
}

void RectTransform::SyncHierarchy(bool includeInactive) {
    RectTransform* parent = parentRect();
    SyncWithin(parent ? std::optional<Rect>(parent->rect()) : std::nullopt, includeInactive);
}

// Top-down, each level handing its rectangle on, so no element climbs its ancestors for it.
void RectTransform::SyncWithin(const std::optional<Rect>& outer, bool includeInactive) {
    Vector2 reference = outer ? AnchorReferenceIn(*outer) : Vector2::zero();
    if (Moved()) PullAt(reference);
    PushAt(reference);
    const std::optional<Rect> own = RectIn(outer ? outer->size() : Vector2::zero());
    for (Transform* child : transform().children()) {
        const GameObject& next = child->gameObject();
        if (!includeInactive && !next.activeSelf()) continue;
        if (RectTransform* rect = Of(next)) rect->SyncWithin(own, includeInactive);
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (SameBits(min, anchorMin_) && SameBits(max, anchorMax_)) return;
    Pull();
    anchorMin_ = min;
    anchorMax_ = max;
    Push();
    SyncChildren();
    UiChanges::Touch();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (SameBits(pivot, pivot_)) return;
    Pull();
    pivot_ = pivot;
    Push();
    SyncChildren();
    UiChanges::Touch();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (SameBits(sizeDelta, sizeDelta_)) return;
    Pull();
    sizeDelta_ = sizeDelta;
    SyncChildren();
    UiChanges::Touch();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Pull();
    if (SameBits(position, anchoredPosition_)) return;
    anchoredPosition_ = position;
    Push();
    UiChanges::Touch();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* parent = parentRect();
    float parentSize = parent ? parent->rect().size()[i] : 0;
    Vector2 sizeDelta = sizeDelta_;
    sizeDelta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::FillParent() {
    SetAnchors(Vector2::zero(), Vector2::one());
    SetSizeDelta(Vector2::zero());
    SetAnchoredPosition(Vector2::zero());
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    return {toWorld.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), toWorld.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}),
            toWorld.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), toWorld.MultiplyPoint3x4({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::screenRect() const {
    auto corners = worldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       Vector2& localPoint) {
    // The screen looks along +Z, so the point is a ray along Z meeting the element's plane.
    const Transform& transform = rect.transform();
    Vector3 normal = transform.rotation() * Vector3::forward();
    if (std::fabs(normal.z) < 1e-6f) return false;
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    float distance = Vector3::Dot(transform.position() - origin, normal) / normal.z;
    Vector3 local = transform.InverseTransformPoint(origin + Vector3::forward() * distance);
    localPoint = {local.x, local.y};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

const RectTransform::Parts& RectTransform::parts() const {
    if (partsVersion_ == gameObject().componentsVersion()) return parts_;
    parts_ = {};
    for (const auto& owned : gameObject().components()) {
        Component* component = owned.get();
        TakeFirst(parts_.graphic, component);
        TakeFirst(parts_.canvasGroup, component);
        TakeFirst(parts_.mask, component);
        TakeFirst(parts_.layoutGroup, component);
        TakeFirst(parts_.layoutElement, component);
        TakeFirst(parts_.sizeFitter, component);
        TakeFirst(parts_.canvas, component);
    }
    partsVersion_ = gameObject().componentsVersion();
    return parts_;
}

void RectTransform::OnCreate() { Pull(); }

void RectTransform::OnEnable() { UiChanges::Touch(); }

void RectTransform::OnDisable() { UiChanges::Touch(); }

void RectTransform::OnParentChanged() {
    UiChanges::Touch();
    if (auto* system = gameObject().scene().FindSystem<UiSystem>()) system->NoteReparented(*this);
}

} // namespace engine
