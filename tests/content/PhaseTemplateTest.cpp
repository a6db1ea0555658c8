/*
 * Sets up what tests of templates need and gives them helpers to instantiate a template by name
 * and to aim a ray from a camera. The constructor registers the templates first, because `Make`
 * can only look up names already registered.
 */
#include "tests/content/PhaseTemplateTest.h"

#include "content/scene/GameLayers.h"
#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace contenttest {

std::vector<std::string> ShippedToyNames() {
    std::vector<std::string> names;
    for (const SetArt& set : CollectionArt::Sets())
        for (const ToyArt& toy : set.toys) names.push_back(toy.name);
    return names;
}

PhaseTemplateTest::PhaseTemplateTest() {
    ContentTemplates::Register();
    GameLayers::Name();
    engine::Screen::SetSize(540, 960);
}

engine::GameObject& PhaseTemplateTest::Make(const std::string& name, engine::Vector3 at) {
    const engine::ObjectTemplate* objectTemplate = engine::ObjectTemplates::Find(name);
    EXPECT_NE(objectTemplate, nullptr) << name;
    return engine::Instantiate(*objectTemplate, at, engine::Quaternion::identity());
}

engine::Ray PhaseTemplateTest::ViewRay(const engine::Camera& view, engine::Vector3 through) {
    // The direction is the plain difference, not scaled to unit length here; `through` must differ
    // from the camera's position or the direction is zero.
    return {view.transform().position(), through - view.transform().position()};
}

} // namespace contenttest
