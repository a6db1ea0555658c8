#include "engine/physics/HullShape.h"

namespace engine {

HullShape::HullShape(const std::vector<btVector3>& corners, btScalar margin, const btVector3& low,
                     const btVector3& high, std::shared_ptr<const Planes> planes)
    : planes_(std::move(planes)) {
    m_unscaledPoints.resize(static_cast<int>(corners.size()));
    for (int i = 0; i < m_unscaledPoints.size(); ++i) m_unscaledPoints[i] = corners[i];
    setCachedLocalAabb(low, high);
    setMargin(margin);
}

const HullShape::Planes& HullShape::planes() const {
    static const Planes none;
    return planes_ ? *planes_ : none;
}

} // namespace engine
