#include "engine/physics/HullShape.h"

namespace engine {

HullShape::HullShape(std::shared_ptr<const std::vector<btVector3>> corners, btScalar margin, const btVector3& low,
                     const btVector3& high, std::shared_ptr<const Planes> planes)
    : corners_(std::move(corners)), planes_(std::move(planes)) {
    // Bullet only reads a hull's points; were one ever added, the array would copy them first.
    const int count = static_cast<int>(corners_->size());
    m_unscaledPoints.initializeFromBuffer(const_cast<btVector3*>(corners_->data()), count, count);
    setCachedLocalAabb(low, high);
    setMargin(margin);
}

const HullShape::Planes& HullShape::planes() const {
    static const Planes none;
    return planes_ ? *planes_ : none;
}

} // namespace engine
