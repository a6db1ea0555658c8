#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/Ray.h"
#include "tests/game/support/GameTest.h"

namespace engine {
class Camera;
} // namespace engine

namespace contenttest {

// The names of the toys the collection ships, set by set.
std::vector<std::string> ShippedToyNames();

// The shipped templates registered, the game's layers named and a 540 x 960 screen, as a step's
// template meets them in the main scene.
class PhaseTemplateTest : public gametest::GameTest {
protected:
    PhaseTemplateTest();

    static engine::GameObject& Make(const std::string& name, engine::Vector3 at = {});
    // Made from the template `name` and past its first frame.
    template <typename Component>
    Component& MakeComponent(const std::string& name) {
        auto* component = Make(name).GetComponent<Component>();
        EXPECT_NE(component, nullptr) << name;
        world.Step();
        return *component;
    }
    // Where the step's camera looks through `through` (the rig copies the reference view).
    static engine::Ray ViewRay(const engine::Camera& view, engine::Vector3 through);
};

} // namespace contenttest
