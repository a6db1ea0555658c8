#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Dorvik::UltimateQvToon {

// Publishes the curved-world values as global shader vectors.
class QvToonCurvedControl : public engine::Behaviour {
public:
    engine::Vector3 Blend;
    engine::Vector3 Bias;
    engine::Vector3 Offset;

    // Content calls it once the values are set: all three vectors, w = 0.
    void Validate();
    // Bend and bias only; the offset stays as it was published.
    void UpdateNow();

private:
    static int BendId();
    static int BiasId();
    static int OffsetId();
};

} // namespace Dorvik::UltimateQvToon
