/*
 * Checks how a material stores values, what it falls back on, and what it hands over for drawing.
 * A read takes the material's own value first, then the shader's default, then zero or null;
 * globals live in a separate table on Shader. Copies and renderer instances must be independent of
 * their source, so those tests change one side and then read the other.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/World.h"

namespace engine {
namespace {

std::shared_ptr<Material> ToonMaterial() { return std::make_shared<Material>(Shader::Find("Toon"), "Toy"); }

// Each kind of value, under a name the toon shader reads and under one it has never heard of.
TEST(Material, EveryValueReadsBackExactlyAsWritten) {
    auto texture = std::make_shared<Texture2D>(2, 2, "t");
    Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f});
    for (const char* name : {"_BaseColor", "_RimPower", "_MainTex", "_NotInTheShader"}) {
        SCOPED_TRACE(name);
        // A new material per name, so a value written under one name cannot help another. Each
        // kind is read straight after its write, because the next kind goes to the same name.
        Material material(Shader::Find("Toon"));
        // Compared exactly, so storing at lower precision than float would fail.
        material.SetFloat(name, 0.1f + 1e-7f);
        EXPECT_EQ(material.GetFloat(name), 0.1f + 1e-7f);
        // An odd number above 2^24 has no exact float, so an int stored as a float would come back
        // changed.
        material.SetInt(name, -123456789);
        EXPECT_EQ(material.GetInt(name), -123456789);
        // Components above 1 and below 0 must come back unclamped.
        material.SetColor(name, Color(0.123f, 4.5f, -0.25f, 0.333f));
        Color color = material.GetColor(name);
        EXPECT_EQ(color.r, 0.123f);
        EXPECT_EQ(color.g, 4.5f);
        EXPECT_EQ(color.b, -0.25f);
        EXPECT_EQ(color.a, 0.333f);
        material.SetVector(name, Vector4(1e-6f, -7, 8.25f, 1e6f));
        Vector4 vector = material.GetVector(name);
        EXPECT_EQ(vector.x, 1e-6f);
        EXPECT_EQ(vector.w, 1e6f);
        material.SetMatrix(name, matrix);
        EXPECT_EQ(material.GetMatrix(name).m, matrix.m);
        material.SetTexture(name, texture);
        EXPECT_EQ(material.GetTexture(name), texture);
        EXPECT_TRUE(material.HasProperty(name));
    }
}

TEST(Material, UnwrittenNamesReadTheShaderDefaultsOrNothing) {
    Material material(Shader::Find("Toon"));
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::white());
    EXPECT_FLOAT_EQ(material.GetFloat("_RimPower"), 3.0f);
    // True without any write, because the shader declares it; a name neither declared nor written
    // gives false.
    EXPECT_TRUE(material.HasProperty("_OutlineWidth"));
    EXPECT_FALSE(material.HasProperty("_Unheard"));
    EXPECT_EQ(material.GetFloat("_Unheard"), 0.0f);
    EXPECT_EQ(material.GetColor("_Unheard"), Color(0, 0, 0, 0));
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
}

TEST(Material, ACopyHasItsOwnValuesKeywordsAndQueue) {
    Material original(Shader::Find("Toon"), "Original");
    original.SetColor("_BaseColor", Color::red());
    original.EnableKeyword("_VERTEX_COLORS");
    original.SetRenderQueue(RenderQueue::AlphaTest + 3);

    Material copy(original);
    EXPECT_EQ(copy.GetColor("_BaseColor"), Color::red());
    EXPECT_TRUE(copy.IsKeywordEnabled("_VERTEX_COLORS"));
    // AlphaTest is 2450, plus 3.
    EXPECT_EQ(copy.renderQueue(), 2453);

    // All three kinds of state are changed on the copy, so sharing any of them with the original
    // would show in the checks that follow.
    copy.SetColor("_BaseColor", Color::blue());
    copy.DisableKeyword("_VERTEX_COLORS");
    copy.SetRenderQueue(RenderQueue::Transparent);
    EXPECT_EQ(original.GetColor("_BaseColor"), Color::red());
    EXPECT_TRUE(original.IsKeywordEnabled("_VERTEX_COLORS"));
    EXPECT_EQ(original.renderQueue(), 2453);
}

TEST(Material, TheQueueFollowsTheShaderUntilSet) {
    Material opaque(Shader::Find("Toon"));
    Material blended(Shader::Find("Unlit/Transparent"));
    EXPECT_EQ(opaque.renderQueue(), RenderQueue::Geometry);
    EXPECT_EQ(blended.renderQueue(), RenderQueue::Transparent);
    blended.SetRenderQueue(3007);
    EXPECT_EQ(blended.renderQueue(), 3007);
    // -1 is no queue of its own: it removes the override, and the shader's queue applies again.
    blended.SetRenderQueue(-1);
    EXPECT_EQ(blended.renderQueue(), RenderQueue::Transparent);
}

TEST(Material, KeywordsTheShaderDeclaresMakeItsVariantMask) {
    Material material(Shader::Find("Toon"));
    // The material remembers a keyword the shader does not declare, but it has no bit in the mask,
    // so it cannot select a variant.
    material.EnableKeyword("_SOMETHING_ELSE");
    EXPECT_EQ(material.keywordMask(), 0u);
    material.EnableKeyword("_VERTEX_COLORS");
    // The declared keyword takes bit 0.
    EXPECT_EQ(material.keywordMask(), 1u);
    material.DisableKeyword("_VERTEX_COLORS");
    EXPECT_EQ(material.keywordMask(), 0u);
    EXPECT_TRUE(material.IsKeywordEnabled("_SOMETHING_ELSE"));
}

// What the GPU gets: the material's own value, else the shader default; globals only from
// the global table.
TEST(Material, ResolvingPicksOwnValuesThenDefaultsAndFollowsLaterWrites) {
    // A shader made for this test, so the order of its properties is known: the resolved lists are
    // indexed in the order of declaration, _A at 0 and _B at 1.
    auto shader = std::make_shared<Shader>("Resolve test");
    shader->AddFloat("_A", 1).AddColor("_B", Color::green()).AddGlobal("_G", PropertyValue::Float(5));
    Material material(shader);
    material.SetFloat("_A", 2);
    const auto& resolved = material.Resolve();
    // The global is not counted here; it has its own list.
    ASSERT_EQ(resolved.properties.size(), 2u);
    EXPECT_EQ(resolved.properties[0]->AsFloat(), 2);
    // No write to _B yet, so this is the shader's default.
    EXPECT_EQ(resolved.properties[1]->AsVector(), static_cast<Vector4>(Color::green()));
    EXPECT_EQ(resolved.globals[0]->AsFloat(), 5);

    material.SetColor("_B", Color::blue());
    // Replaces the declared default of 5 for whoever reads the global table, without touching the
    // material.
    Shader::SetGlobalFloat("_G", 9);
    material.SetFloat("_G", 100); // a global is not the material's business
    // Resolved again after the writes, and read through the new reference, since the checks are
    // about values written after the first call.
    const auto& again = material.Resolve();
    EXPECT_EQ(again.properties[1]->AsVector(), static_cast<Vector4>(Color::blue()));
    EXPECT_EQ(again.globals[0]->AsFloat(), 9);
}

// These setters are static, so the values belong to no material.
TEST(Material, GlobalValuesReadBackByName) {
    Shader::SetGlobalFloat("_UseGreen", 1);
    Shader::SetGlobalVector("_V_CW_Bend", Vector4(1, 2, 3, 0));
    Shader::SetGlobalColor("_GlobalTint", Color(0.5f, 0.25f, 0.125f, 1));
    auto texture = std::make_shared<Texture2D>(1, 1);
    Shader::SetGlobalTexture("_CustomCameraDepthTexture", texture);
    EXPECT_EQ(Shader::GetGlobalFloat("_UseGreen"), 1);
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Bend"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalTint"), Color(0.5f, 0.25f, 0.125f, 1));
    EXPECT_EQ(Shader::GetGlobalTexture("_CustomCameraDepthTexture"), texture);
    // Writing 0 must replace the 1, not be taken for a missing value.
    Shader::SetGlobalFloat("_UseGreen", 0);
    EXPECT_EQ(Shader::GetGlobalFloat("_UseGreen"), 0);
}

TEST(Material, ShadersAreFoundByNameAndAMissingOneIsReported) {
    engine::testing::World world;
    for (const char* name : {"Toon", "Unlit/Transparent", "Unlit/VertexColor", "Sprites/Default", "Particles/Additive"})
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    // A missing shader gives null and a warning, so callers have to check the result.
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    EXPECT_TRUE(world.HasLog(LogLevel::Warning, "Shader 'No/Such' not found"));
}

// GoogleTest builds the fixture anew for each test, so every test here has its own world, ready
// before its first object is created.
class Renderers : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(Renderers, AnOwnInstanceLeavesTheSharedMaterialAlone) {
    auto shared = ToonMaterial();
    shared->SetColor("_BaseColor", Color::red());
    MeshRenderer& first = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& second = GameObject::Create("b").AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in the renderer's slot; later
    // calls return that same copy.
    auto own = first.material();
    own->SetColor("_BaseColor", Color::blue());
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.material(), own) << "the instance is made once";
    EXPECT_EQ(first.sharedMaterial(), own) << "the renderer now draws its instance";
    EXPECT_EQ(own->name(), "Toy (Instance)");
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::red());
    // The other renderer keeps drawing the shared material, so the blue does not reach it.
    EXPECT_EQ(second.sharedMaterial(), shared);

    // A new shared material ends the instance.
    first.SetSharedMaterial(shared);
    // Must be read before material() is called again, because that call puts a new instance in the
    // slot.
    EXPECT_EQ(first.sharedMaterial(), shared);
    EXPECT_NE(first.material(), shared);
}

TEST_F(Renderers, MaterialsMakesOwnCopiesOfEverySlot) {
    auto a = ToonMaterial(), b = ToonMaterial();
    MeshRenderer& renderer = GameObject::Create("r").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials({a, b, nullptr});
    // Copies each filled slot and leaves an empty one null, so slot numbers stay the same.
    const auto& own = renderer.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], a);
    EXPECT_NE(own[1], b);
    EXPECT_EQ(own[2], nullptr);
    // A second call must not copy again, or changes made through the first list would be lost.
    EXPECT_EQ(renderer.materials()[0], own[0]);
}

TEST_F(Renderers, NoMaterialGivesNoInstance) {
    MeshRenderer& renderer = GameObject::Create("r").AddComponent<MeshRenderer>();
    // With nothing to copy, asking for an instance gives null and does not invent a material.
    EXPECT_EQ(renderer.material(), nullptr);
    EXPECT_EQ(renderer.sharedMaterial(), nullptr);
}

} // namespace
} // namespace engine
