#include "engine/physics/DynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A Bullet world of either kind, with the same crowd put in it: a static slab, a row of
// kinematic boxes overlapping each other and the slab, and a dynamic ball among them already
// headed somewhere else, so its box joins where it is and where it goes.
struct Crowd {
    explicit Crowd(bool ours) {
        if (ours) world = std::make_unique<DynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
        else world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
        world->setForceUpdateAllAabbs(false);
        auto& slab = objects.emplace_back(std::make_unique<btCollisionObject>());
        slab->setCollisionShape(&slabShape);
        slab->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        slab->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.6f, 0)));
        // As the engine places static objects: never renewed.
        slab->setActivationState(ISLAND_SLEEPING);
        Add(*slab);
        for (int i = 0; i < 8; ++i) {
            btRigidBody& box = AddBody(0, boxShape, btVector3(i * 0.9f, 0, 0));
            box.setCollisionFlags((box.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
            box.setActivationState(DISABLE_DEACTIVATION);
            world->addRigidBody(&box, -1, -1);
        }
        btRigidBody& ball = AddBody(1, ballShape, btVector3(3, 0.5f, 0));
        ball.setInterpolationWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(3.4f, 0.2f, 0)));
        world->addRigidBody(&ball, -1, -1);
    }

    ~Crowd() {
        for (auto& object : objects) world->removeCollisionObject(object.get());
    }

    void Add(btCollisionObject& object) {
        object.setUserIndex(static_cast<int>(objects.size()) - 1);
        world->addCollisionObject(&object, -1, -1);
    }

    btRigidBody& AddBody(float mass, btCollisionShape& shape, btVector3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setUserIndex(static_cast<int>(objects.size()));
        btRigidBody& made = *body;
        objects.push_back(std::move(body));
        return made;
    }

    std::set<std::pair<int, int>> Pairs() {
        std::set<std::pair<int, int>> pairs;
        btBroadphasePairArray& all = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i) {
            int a = static_cast<btCollisionObject*>(all[i].m_pProxy0->m_clientObject)->getUserIndex();
            int b = static_cast<btCollisionObject*>(all[i].m_pProxy1->m_clientObject)->getUserIndex();
            pairs.insert(std::minmax(a, b));
        }
        return pairs;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape slabShape{btVector3(10, 0.1f, 10)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ballShape{0.3f};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Arrivals start in the box their first renewal gives them, so the renewal moves none of them
// in the tree and seeks no pairs again; and they end where Bullet's own two placements leave
// them: the same boxes, the same tree volumes, the same pairs.
TEST(DynamicsWorldTest, ArrivalsNeedNoSecondPlacementAndEndAsBulletLeavesThem) {
    Crowd ours(true), bullets(false);
    ours.world->updateAabbs();
    bullets.world->updateAabbs();
    EXPECT_EQ(ours.broadphase.m_updates_done, 0);
    ASSERT_GT(bullets.broadphase.m_updates_done, 0) << "Bullet places its arrivals twice no more";
    EXPECT_EQ(ours.Pairs(), bullets.Pairs());
    EXPECT_GT(ours.Pairs().size(), 8u);
    for (size_t i = 0; i < ours.objects.size(); ++i) {
        auto* mine = static_cast<btDbvtProxy*>(ours.objects[i]->getBroadphaseHandle());
        auto* theirs = static_cast<btDbvtProxy*>(bullets.objects[i]->getBroadphaseHandle());
        EXPECT_EQ(mine->m_aabbMin, theirs->m_aabbMin) << "object " << i;
        EXPECT_EQ(mine->m_aabbMax, theirs->m_aabbMax) << "object " << i;
        EXPECT_EQ(mine->leaf->volume.Mins(), theirs->leaf->volume.Mins()) << "object " << i;
        EXPECT_EQ(mine->leaf->volume.Maxs(), theirs->leaf->volume.Maxs()) << "object " << i;
    }
}

} // namespace
} // namespace engine
