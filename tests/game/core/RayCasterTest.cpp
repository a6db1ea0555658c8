#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/Eye.h"
#include "game/core/RayCaster.h"
#include "tests/support/World.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class Pickable : public engine::Behaviour {};

// The main camera at the origin looking along +Z over a 540x960 screen, a wall far behind
// everything so that any ray hits something, and the mouse in the middle of the screen.
class RayCasterTest : public ::testing::Test {
protected:
    RayCasterTest() {
        auto& main = GameObject::Create("Main Camera");
        main.AddComponent<engine::Camera>();
        main.AddComponent<Eye>();
        Box("wall", {0, 0, 50}, {500, 500, 1});
        PointAt({270, 480});
        stale = &GameObject::Create("picked before").AddComponent<Pickable>();
    }

    static GameObject& Box(const char* name, Vector3 position, Vector3 size = Vector3::one()) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    void PointAt(Vector2 screenPixels) {
        input.PointerMove(-1, screenPixels);
        world.Step();
    }

    // The object whose Pickable was found, or null.
    const GameObject* Picked(std::optional<uint32_t> mask = std::nullopt) const {
        Pickable* found = stale; // a miss must clear what the caller held
        bool hit = RayCaster::IsRaycastHitOverTheObject<Pickable>(mask, found);
        EXPECT_EQ(hit, found != nullptr);
        return found ? &found->gameObject() : nullptr;
    }

    engine::testing::World world;
    engine::InputSystem& input = world.scene().System<engine::InputSystem>();
    Pickable* stale = nullptr;
};

TEST_F(RayCasterTest, TheComponentMustBeOnTheHitObjectItself) {
    auto& target = Box("target", {0, 0, 10});
    target.AddComponent<Pickable>();
    EXPECT_EQ(Picked(), &target);

    // Nearer, without one: it hides the target.
    auto& plain = Box("plain", {0, 0, 5});
    EXPECT_EQ(Picked(), nullptr);

    // On its parent or its child it does not count.
    auto& parent = GameObject::Create("parent");
    parent.AddComponent<Pickable>();
    plain.transform().SetParent(&parent.transform());
    auto& child = GameObject::Create("child");
    child.AddComponent<Pickable>();
    child.transform().SetParent(&plain.transform(), false);
    EXPECT_EQ(Picked(), nullptr);
}

TEST_F(RayCasterTest, TriggersAreSeenThrough) {
    auto& target = Box("target", {0, 0, 10});
    target.AddComponent<Pickable>();
    auto& trigger = Box("trigger", {0, 0, 5});
    trigger.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    trigger.AddComponent<Pickable>();
    EXPECT_EQ(Picked(), &target);
}

TEST_F(RayCasterTest, NoMaskMeansEveryLayerIgnoreRaycastIncluded) {
    auto& target = Box("target", {0, 0, 10});
    target.AddComponent<Pickable>();
    target.SetLayer(engine::Layers::IgnoreRaycast);
    EXPECT_EQ(Picked(), &target);
    EXPECT_EQ(Picked(1u << engine::Layers::IgnoreRaycast), &target);
    // Masked out, the ray passes on to the wall.
    EXPECT_EQ(Picked(1u << engine::Layers::Default), nullptr);
}

TEST_F(RayCasterTest, APointerOffTheScreenGivesFalseWhateverIsThere) {
    // The wall carries one too, so any ray cast would find it.
    Box("wide", {0, 0, 20}, {1000, 1000, 1}).AddComponent<Pickable>();
    struct Case {
        Vector2 pointer;
        bool onScreen;
    };
    const Case cases[] = {{{270, 480}, true}, {{0, 0}, true},       {{540, 960}, true},  {{-1, 480}, false},
                          {{541, 480}, false}, {{270, -1}, false}, {{270, 961}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointer.x << ", " << c.pointer.y);
        PointAt(c.pointer);
        EXPECT_EQ(Picked() != nullptr, c.onScreen);
    }
}

} // namespace
