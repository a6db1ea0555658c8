/*
 * Keeps each transform's pose relative to its parent and works out world values by walking up the
 * parent chain at each call, with nothing cached. World setters turn the given value into the
 * parent's space and end in the local setters, which stamp the change through Touch. Changes of
 * parent and of sibling order go through the scene's Reparent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Divides axis by axis and gives 0 where the scale is 0, as a flattened axis can't be undone: (6,
// 4, 5) by (2, 0, 1) gives (3, 0, 5).
Vector3 DivideSafe(Vector3 v, Vector3 scale) {
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized here, so rounding errors don't build up when Rotate multiplies turn upon turn.
    localRotation_ = rotation.normalized();
    Touch();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Touch();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Scales, rotates, then moves, and hands the result up the chain. At position (10, 0, 0) with
// scale 2, no rotation and no parent, (1, 0, 0) becomes (12, 0, 0).
Vector3 Transform::TransformPoint(Vector3 point) const {
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint's steps in reverse order, the outermost ancestor's first: in the same
// example (12, 0, 0) less the position is (2, 0, 0), and divided by the scale (1, 0, 0). An axis
// with zero scale comes back as 0.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return DivideSafe(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Leaves out the positions, so moving this transform or an ancestor doesn't change the result.
Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
    return DivideSafe(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix stands on the left, so a point goes through the local one first.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 offset, bool worldSpace) {
    SetPosition(position() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(Vector3 degrees, bool worldSpace) {
    Quaternion turn = Quaternion::Euler(degrees);
    // A turn multiplied on the left acts about the world's axes, one on the right about the
    // object's own.
    if (worldSpace) SetRotation(turn * rotation());
    else SetLocalRotation(localRotation_ * turn);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the arm from the point to the object, then the object by the same turn, so it keeps
    // the same side towards the point.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world pose must be read before Reparent, while the old parent chain still gives it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    gameObject().scene().Reparent(*this, parent, -1);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3; where the parent's scale
        // is 0, so is the local one.
        SetLocalScale(parent ? DivideSafe(worldScale, parent->lossyScale()) : worldScale);
    }
    Touch();
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    // A root has no parent to list it, so its place is read from the scene's roots.
    const auto& siblings = parent_ ? parent_->children_ : gameObject().scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// Clamped because -1 asks for the last place, as in SetAsLastSibling.
void Transform::SetSiblingIndex(int index) { gameObject().scene().Reparent(*this, parent_, std::max(index, 0)); }

void Transform::SetAsLastSibling() { gameObject().scene().Reparent(*this, parent_, -1); }

// Takes one name per round: "a/b" goes to the child a, then to b below it. With siblings of the
// same name only the first is followed, even if the rest of the path lies under another. A missing
// step gives null, and so does an empty path.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::FindDeepChild(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one.
        if (Transform* found = child->FindDeepChild(name)) return found;
    }
    return nullptr;
}

// Needs a parent that isn't null, and doesn't take this out of an earlier parent's list. A
// negative or too large index appends: with 3 children, -1 and 5 both insert at 3.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    int count = parent->childCount();
    parent->children_.insert(parent->children_.begin() + (index < 0 || index > count ? count : index), this);
    Touch();
}

void Transform::Detach() {
    // Without a parent nothing changes, not even the stamp.
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    Touch();
}

} // namespace engine
