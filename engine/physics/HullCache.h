#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/HullShape.h"

namespace engine {

// Convex hulls computed once per point set and scale, for the whole process: templates give
// every instance the same colliders, and computing a hull costs far more than finding it. Safe
// from any thread, so that costly hulls can be computed ahead, beside the frames.
class HullCache {
public:
    struct Hull {
        // Pulled in by `margin`, so that Bullet's rounded surface lands on the points' hull.
        std::vector<btVector3> corners;
        btScalar margin = 0;
        // Around the corners, as the first shape of them found it.
        btVector3 low, high;
        // Of the exact hull, for exact rays; shared by every shape of the hull.
        std::shared_ptr<const HullShape::Planes> planes;
    };

    // The hull of `points` scaled by `scale`; none when they span no hull.
    static std::shared_ptr<const Hull> Get(const std::vector<Vector3>& points, Vector3 scale);
    // The same if it was computed already; none, and nothing computed, otherwise.
    static std::shared_ptr<const Hull> Find(const std::vector<Vector3>& points, Vector3 scale);
    // A new shape of that hull, sharing its corners.
    static std::unique_ptr<HullShape> MakeShape(std::shared_ptr<const Hull> hull);

    static constexpr size_t kMaxEntries = 4096;

private:
    // Whether it was computed, and what came of it (none for points spanning no hull).
    static std::optional<std::shared_ptr<const Hull>> FindByKey(size_t key, const std::vector<Vector3>& points, Vector3 scale);
    static std::shared_ptr<const Hull> Compute(const std::vector<Vector3>& points, Vector3 scale);
};

} // namespace engine
