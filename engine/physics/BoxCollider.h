/*
 * A box-shaped collider whose centre and size are set in the object's space, with the scale
 * applied when the shape is built.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 shapeCenter() const override { return center_; }

private:
    Vector3 center_;
    // Full edge lengths, not half extents.
    Vector3 size_ = Vector3::one();
};

} // namespace engine
