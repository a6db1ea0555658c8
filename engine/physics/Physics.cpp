/*
 * Gives static access to the current scene's PhysicsWorld: queries and syncing go to that world,
 * layer rules to the process-wide LayerCollisionMatrix. The Ray overloads unpack the ray and call
 * the vector ones, so both forms behave alike. Gravity is held here, apart from any scene.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Vector3 currentGravity(0, -9.81f, 0);

// Callers need a current scene, since this asks for one without the HasCurrent test that
// SetGravity makes.
PhysicsQueries& Queries() { return Scene::Current().System<PhysicsWorld>().queries(); }

} // namespace

Vector3 Physics::gravity() { return currentGravity; }

void Physics::SetGravity(Vector3 gravity) {
    // Stored before the early return, so gravity() reports the new value even when there is no
    // scene or no physics world to tell.
    currentGravity = gravity;
    if (!Scene::HasCurrent()) return;
    if (auto* world = Scene::Current().FindSystem<PhysicsWorld>()) world->SetGravity(gravity);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Queries().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return Queries().OverlapSphere(position, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The result is dropped: for a layer outside 0-31 the matrix logs an error and stays as it
    // was, and the caller is not told.
    LayerCollisionMatrix::SetIgnored(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Collides is false for a layer outside 0-31, so such a pair reads as ignored: layers 40 and 2
    // give true.
    return !LayerCollisionMatrix::Collides(layer1, layer2);
}

void Physics::SyncTransforms() { Scene::Current().System<PhysicsWorld>().SyncTransforms(); }

} // namespace engine
