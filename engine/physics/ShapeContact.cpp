/*
 * Answers whether two placed shapes touch by running Bullet's narrow phase once and keeping a yes
 * or no. ShapesTouch sends a convex shape against a concave one to FirstTouchingTriangle, which
 * hands nearby triangles to Touch until one touches; other pairs go to Touch directly. Touch
 * borrows an algorithm from the world's dispatcher, collects its answer in a TouchResult and gives
 * the algorithm back.
 */
#include "engine/physics/ShapeContact.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {
namespace {

// Records whether any contact point reached, rather than adding it to a manifold.
class TouchResult : public btManifoldResult {
public:
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    // Bullet passes a signed distance here: negative is overlap, zero is contact, and a positive
    // gap must not count as touching.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0) touching = true;
    }
    bool touching = false;
};

bool Touch(btCollisionWorld& world, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    btDispatcher& dispatcher = *world.getDispatcher();
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    TouchResult result(&a, &b);
    algorithm->processCollision(&a, &b, world.getDispatchInfo(), &result);
    // The algorithm was constructed in the dispatcher's own memory, so it is destroyed by hand and
    // its block returned; a plain delete would be wrong.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

// A convex shape against a triangle mesh, a triangle at a time as Bullet's own pair does it, but
// done at the first that touches: the pair would go on to find every contact.
class FirstTouchingTriangle : public btTriangleCallback {
public:
    FirstTouchingTriangle(btCollisionWorld& world, const btCollisionObjectWrapper& convex,
                          const btCollisionObjectWrapper& mesh)
        : world_(world), convex_(convex), mesh_(mesh) {
        margin_ = mesh.getCollisionShape()->getMargin();
        // processAllTriangles takes bounds in the mesh's own space, so the convex shape is boxed
        // there, then widened by the mesh margin to keep triangles that touch only through it.
        const btTransform inMesh = mesh.getWorldTransform().inverse() * convex.getWorldTransform();
        convex.getCollisionShape()->getAabb(inMesh, low_, high_);
        low_ -= btVector3(margin_, margin_, margin_);
        high_ += btVector3(margin_, margin_, margin_);
    }

    bool Search() {
        static_cast<const btConcaveShape*>(mesh_.getCollisionShape())->processAllTriangles(this, low_, high_);
        return touching_;
    }

    void processTriangle(btVector3* corners, int part, int index) override {
        // The walk goes on after a hit, so the remaining triangles are dismissed here at little
        // cost.
        if (touching_ || !TestTriangleAgainstAabb2(corners, low_, high_)) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin_);
        btCollisionObjectWrapper placed(&mesh_, &triangle, mesh_.getCollisionObject(), mesh_.getWorldTransform(), part,
                                        index);
        touching_ = Touch(world_, convex_, placed);
    }

private:
    btCollisionWorld& world_;
    const btCollisionObjectWrapper& convex_;
    const btCollisionObjectWrapper& mesh_;
    btScalar margin_ = 0;
    btVector3 low_, high_;
    bool touching_ = false;
};

} // namespace

bool ShapesTouch(btCollisionWorld& world, const PlacedShape& a, const PlacedShape& b) {
    btCollisionObjectWrapper first(nullptr, a.shape, a.object, a.transform, -1, -1);
    btCollisionObjectWrapper second(nullptr, b.shape, b.object, b.transform, -1, -1);
    if (a.shape->isConvex() && b.shape->isConcave()) return FirstTouchingTriangle(world, first, second).Search();
    // Swapping the two is harmless, as only the touching flag is kept.
    if (a.shape->isConcave() && b.shape->isConvex()) return FirstTouchingTriangle(world, second, first).Search();
    return Touch(world, first, second);
}

} // namespace engine
