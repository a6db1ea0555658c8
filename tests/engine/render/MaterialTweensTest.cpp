/*
 * Runs material property tweens in a simulated world and reads the material back after stepped
 * time. SetUp gives every test a renderer holding a Toon material; the renderer is the tween's
 * target, while the values change on the material handed in beside it. The tests step the world
 * before they expect a tweened value to have moved.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialTweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/World.h"

namespace engine {
namespace {

class MaterialTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &GameObject::Create("toy").AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Toon")));
    }

    engine::testing::World world;
    MeshRenderer* renderer = nullptr;
};

TEST_F(MaterialTweensTest, ColourAndFloatTweensReachTheirEndOnTime) {
    auto material = renderer->sharedMaterial();
    material->SetColor("_BaseColor", Color::black());
    MaterialTweens::Color(*renderer, material, "_BaseColor", Color::white(), 0.5f).SetEase(Ease::Linear);
    MaterialTweens::Float(*renderer, material, "_Sparkle", 4, 1.0f).SetEase(Ease::Linear);
    // A quarter second is half of the colour's 0.5 s, so red is near 0.5, and a quarter of the
    // float's 1 s, so a run from 0 to 4 is near 1.
    world.StepSeconds(0.25);
    EXPECT_NEAR(material->GetColor("_BaseColor").r, 0.5f, 0.02f);
    EXPECT_NEAR(material->GetFloat("_Sparkle"), 1.0f, 0.05f);
    world.StepSeconds(0.25);
    EXPECT_EQ(material->GetColor("_BaseColor"), Color::white());
    world.StepSeconds(0.5);
    EXPECT_EQ(material->GetFloat("_Sparkle"), 4);
}

TEST_F(MaterialTweensTest, FadeMovesOnlyTheAlphaOfColorOrBaseColor) {
    auto toon = renderer->sharedMaterial();
    toon->SetColor("_BaseColor", Color(0.2f, 0.4f, 0.6f, 1));
    MaterialTweens::Fade(*renderer, toon, 0, 0.2f);
    auto unlit = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
    unlit->SetColor("_Color", Color(1, 0.5f, 0, 0));
    MaterialTweens::Fade(*renderer, unlit, 1, 0.2f);
    world.Step(3);
    // Alpha is written back as read, so the final red of 0.9 shows that the fade doesn't restore a
    // whole colour taken at its start.
    toon->SetColor("_BaseColor", Color(0.9f, 0.4f, 0.6f, toon->GetColor("_BaseColor").a)); // changed meanwhile
    world.StepSeconds(0.3);
    EXPECT_EQ(toon->GetColor("_BaseColor"), Color(0.9f, 0.4f, 0.6f, 0));
    EXPECT_EQ(unlit->GetColor("_Color"), Color(1, 0.5f, 0, 1));
}

TEST_F(MaterialTweensTest, ATweenDiesWithItsTargetAndKeepsItsMaterialAlive) {
    auto material = renderer->sharedMaterial();
    material->SetFloat("_RimPower", 1);
    std::weak_ptr<Material> watched = material;
    Tween tween = MaterialTweens::Float(*renderer, material, "_RimPower", 9, 1.0f);
    material.reset();
    // The test's pointer and the renderer's are both gone now, so the weak pointer stays valid
    // only through the tween.
    renderer->SetSharedMaterial(nullptr);
    world.Step(5);
    ASSERT_FALSE(watched.expired()) << "the tween holds it";
    EXPECT_GT(watched.lock()->GetFloat("_RimPower"), 1);
    Destroy(renderer->gameObject());
    world.Step();
    // The 0 is never compared: a material already freed here can't be locked again below.
    float partWay = watched.expired() ? 0 : watched.lock()->GetFloat("_RimPower");
    world.StepSeconds(1.0);
    EXPECT_FALSE(tween.IsActive());
    if (auto still = watched.lock()) {
        EXPECT_EQ(still->GetFloat("_RimPower"), partWay) << "no step after its target went";
    }
}

TEST_F(MaterialTweensTest, WithoutAMaterialTheErrorIsLoggedAndNothingRuns) {
    Tween tween = MaterialTweens::Color(*renderer, nullptr, "_BaseColor", Color::red(), 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(world.HasLog(LogLevel::Error, "Material tween without a material"));
}

} // namespace
} // namespace engine
