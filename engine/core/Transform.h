#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale relative to a parent, and the ordered children.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Scale in world space, ignoring the skew that rotated parents with uneven scale give.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
    // Direction with scale, as for offsets.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    void Translate(Vector3 offset, bool worldSpace = false);
    // Euler degrees, about local axes unless worldSpace.
    void Rotate(Vector3 degrees, bool worldSpace = false);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose unless told otherwise; the object's activity follows its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    // The first descendant with this name, depth first in sibling order.
    Transform* FindDeepChild(std::string_view name) const;

    // The local pose with its change stamp, for what shows another pose for the drawing of one
    // frame only and then puts this one back bit for bit, as if it had never moved.
    struct SavedPose {
        Vector3 position;
        Quaternion rotation;
        unsigned long long stamp;
    };
    SavedPose SavePose() const { return {localPosition_, localRotation_, changeStamp_}; }
    // What caches drawn poses by changeCount() draws it afresh.
    void RestorePose(const SavedPose& pose) {
        localPosition_ = pose.position;
        localRotation_ = pose.rotation;
        changeStamp_ = pose.stamp;
        ++changeCount_;
    }

    // Rises on every pose change anywhere, so that mirrors (physics) can skip unchanged frames.
    static unsigned long long changeCount() { return changeCount_; }
    // The changeCount() of this transform's own last change (its local pose or its parent): what
    // was mirrored at count n has moved since if it or one of its ancestors has a later stamp.
    unsigned long long changeStamp() const { return changeStamp_; }

private:
    friend class Scene;
    friend class GameObject;
    void AttachTo(Transform* parent, int index);
    void Detach();
    void Touch() { changeStamp_ = ++changeCount_; }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long changeStamp_ = 0;

    static inline unsigned long long changeCount_ = 0;
};

} // namespace engine
