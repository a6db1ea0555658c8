#include "engine/physics/ShapeContact.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

// Records whether any contact point reached, rather than adding it to a manifold.
class TouchResult : public btManifoldResult {
public:
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0) touching = true;
    }
    bool touching = false;
};

} // namespace

bool ShapesTouch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b) {
    btCollisionObjectWrapper first(nullptr, a.shape, a.object, a.transform, -1, -1);
    btCollisionObjectWrapper second(nullptr, b.shape, b.object, b.transform, -1, -1);
    btDispatcher& dispatcher = *world.getDispatcher();
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    TouchResult result(&first, &second);
    algorithm->processCollision(&first, &second, world.getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

} // namespace engine
