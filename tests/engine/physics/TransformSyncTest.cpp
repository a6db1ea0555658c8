#include <ostream>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using engine::physics_test::PhysicsTest;

namespace {

// Static boxes a, b and c; box d on a rig without a collider; box e on a kinematic cart; box f
// with its own free body; and a bystander without a collider. Each stands on the X axis, so a
// ray down at its x finds it.
struct Pieces {
    Transform* a;
    Transform* d;
    Transform* rig;
    Transform* cart;
    Transform* floater;
    Transform* bystander;
};

struct MoveCase {
    const char* name;
    void (*move)(Pieces& pieces);
    float probeX;
    const char* hit;
    float distance;
    int posesRead;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class QueriesResyncWhatMoved : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    QueriesResyncWhatMoved() {
        pieces.a = &Box("a", {0, 0, 0}).transform();
        Box("b", {2, 0, 0});
        Box("c", {4, 0, 0});
        pieces.rig = &GameObject::Create("rig").transform();
        pieces.rig->SetPosition({6, 0, 0});
        pieces.d = &Box("d", {6, 0, 0}).transform();
        pieces.d->SetParent(pieces.rig);
        GameObject& cart = GameObject::Create("cart");
        cart.transform().SetPosition({8, 0, 0});
        FloatingBody(cart).SetIsKinematic(true);
        pieces.cart = &cart.transform();
        Box("e", {8, 0, 0}).transform().SetParent(pieces.cart);
        GameObject& floater = Box("f", {10, 0, 0});
        FloatingBody(floater);
        pieces.floater = &floater.transform();
        pieces.bystander = &GameObject::Create("bystander").transform();
        pieces.bystander->SetPosition({20, 0, 0});
        world.Step();
    }

    Pieces pieces{};
};

// A ray from y = 10 straight down meets the top of a unit box resting on the axis at 9.5.
TEST_P(QueriesResyncWhatMoved, AndSeeItInTheSameFrame) {
    const MoveCase& c = GetParam();
    c.move(pieces);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({c.probeX, 10, 0}, Vector3::down(), hit));
    EXPECT_EQ(NameOf(hit), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_EQ(world.scene().System<PhysicsWorld>().lastSyncStats().posesRead, c.posesRead);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, QueriesResyncWhatMoved,
    ::testing::Values(
        MoveCase{"Nothing", [](Pieces&) {}, 0, "a", 9.5f, 0},
        MoveCase{"TheBystander", [](Pieces& p) { p.bystander->SetPosition({21, 0, 0}); }, 0, "a", 9.5f, 0},
        MoveCase{"AStaticBox", [](Pieces& p) { p.a->SetPosition({0, -3, 0}); }, 0, "a", 12.5f, 1},
        MoveCase{"TheRigOfABox", [](Pieces& p) { p.rig->SetPosition({6, -3, 0}); }, 6, "d", 12.5f, 1},
        MoveCase{"TheScaleOfTheRig", [](Pieces& p) { p.rig->SetLocalScale({1, 3, 1}); }, 6, "d", 8.5f, 1},
        MoveCase{"TheCartWithItsPart", [](Pieces& p) { p.cart->SetPosition({8, -3, 0}); }, 8, "e", 12.5f, 2},
        MoveCase{"AFreeBodyBetweenSteps", [](Pieces& p) { p.floater->SetPosition({10, -3, 0}); }, 10, "f", 12.5f, 2},
        MoveCase{"ABoxOntoTheBystander", [](Pieces& p) { p.d->SetParent(p.bystander, false); }, 20, "d", 9.5f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
