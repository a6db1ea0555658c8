#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/templates/CollectionArt.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EggTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshFilter.h"
#include "tests/game/support/GameTest.h"

namespace {

// The templates as the game loads them, by their catalogue name, measured vertex by vertex.
class TemplateShapesTest : public gametest::GameTest {
protected:
    TemplateShapesTest() { ContentTemplates::Register(); }

    engine::GameObject& Load(const std::string& name) {
        auto& assets = engine::Scene::Current().System<engine::AssetSystem>();
        std::shared_ptr<engine::ObjectTemplate> loaded = assets.LoadAsync<engine::ObjectTemplate>(name).WaitForCompletion();
        EXPECT_TRUE(loaded) << name;
        return engine::Instantiate(*loaded);
    }

    // Where the meshes of `root` reach in the world.
    static engine::Bounds Extent(engine::GameObject& root) {
        constexpr float kFar = std::numeric_limits<float>::max();
        engine::Vector3 low(kFar, kFar, kFar), high(-kFar, -kFar, -kFar);
        for (engine::MeshFilter* filter : root.GetComponentsInChildren<engine::MeshFilter>(true))
            for (const engine::Vector3& vertex : filter->sharedMesh()->vertices()) {
                engine::Vector3 world = filter->transform().TransformPoint(vertex);
                low = engine::Vector3::Min(low, world);
                high = engine::Vector3::Max(high, world);
            }
        engine::Bounds bounds;
        bounds.SetMinMax(low, high);
        return bounds;
    }
};

// Toys stand on the shelf (nothing below it, nothing floating above it) and fit one place of
// the keeper's shelf, whose compartments are 1.35 high and whose set shelves hold four abreast.
TEST_F(TemplateShapesTest, EveryToyStandsOnTheGroundAndFitsItsPlaceOnTheShelf) {
    for (const SetArt& set : CollectionArt::Sets()) {
        EXPECT_GE(set.toys.size(), 2u) << set.setType;
        EXPECT_LE(set.toys.size(), 5u) << set.setType;
        for (const ToyArt& toy : set.toys) {
            engine::Bounds extent = Extent(Load(toy.name));
            EXPECT_NEAR(extent.min().y, 0, 0.03f) << toy.name;
            EXPECT_GT(extent.size().y, 0.6f) << toy.name;
            EXPECT_LT(extent.max().y, 1.35f) << toy.name;
            EXPECT_LT(extent.size().x, 1.0f) << toy.name;
            EXPECT_LT(extent.size().z, 1.0f) << toy.name;
        }
    }
    EXPECT_FALSE(world.HasLog(engine::LogLevel::Error, ""));
}

TEST_F(TemplateShapesTest, EveryEggIsTheSameSizeStandingOnTheGround) {
    for (const SetArt& set : CollectionArt::Sets()) {
        engine::Bounds extent = Extent(Load("Egg_" + set.setType));
        EXPECT_NEAR(extent.min().y, 0, 0.01f) << set.setType;
        EXPECT_NEAR(extent.size().y, EggTemplate::kHeight, 0.01f) << set.setType;
        // The foil band stands a little proud of the shell.
        EXPECT_NEAR(extent.size().x, EggTemplate::kWidth, 0.08f) << set.setType;
    }
}

} // namespace
