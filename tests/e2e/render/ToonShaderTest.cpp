/*
 * Draws one ball with the toon material into a 48-pixel offscreen target and judges the shader by
 * counting pixels rather than by stored pictures. SetUp builds the scene once per test, and the
 * tests then only change values on the shared material and call Frame again. Two tests compare
 * frames with a reference taken at their start, so they rely on an unchanged scene drawing the
 * same pixels each time. The last test instead counts the colours of a single frame.
 */
#include <gtest/gtest.h>

#include "content/meshes/LatheMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/e2e/render/OffscreenGlFixture.h"
#include "tests/support/ShotRun.h"

namespace engine {
namespace {

using engine::testing::DifferingPixels;

// A toon sphere lit from the side, drawn for real offscreen, to see what each value does.
class ToonShaderTest : public engine::testing::OffscreenGlFixture {
protected:
    ToonShaderTest() : OffscreenGlFixture(48, "toon target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        // The base SetUp may skip the test, and a return here leaves the scene unbuilt and the
        // material null. The test body does not run after a skip, so nothing uses that null.
        if (IsSkipped()) return;
        // The black background matters to the full fade test, which takes black pixels as
        // background and leaves them out of its counts.
        AddCamera({0, 0, -4}, Color::black()).SetFieldOfView(40);
        GameObject& sun = GameObject::Create("sun");
        sun.transform().SetEulerAngles({20, -70, 0});
        sun.AddComponent<Light>();
        RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));

        material = std::make_shared<Material>(Shader::Find("Toon"), "toon");
        GameObject& ball = GameObject::Create("ball");
        ball.AddComponent<MeshFilter>().SetSharedMesh(LatheMesh::Build(LatheMesh::SphereProfile(1, 24), 32, "ball"));
        ball.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }

    // Every effect on at a middle value, so that any one value moving shows.
    void EveryEffectOn() {
        material->SetColor("_BaseColor", Color(0.9f, 0.8f, 0.6f, 1));
        material->SetColor("_ShadowColor", Color(0.5f, 0.45f, 0.8f, 1));
        material->SetColor("_ColorMapColor01", Color(1, 0.4f, 0.4f, 1));
        material->SetColor("_ColorMapColor02", Color(0.4f, 1, 0.4f, 1));
        material->SetColor("_ColorMapColor03", Color(0.4f, 0.4f, 1, 1));
        material->SetColor("_ColorMapColor04", Color(1, 1, 0.4f, 1));
        // The four points rise from left to right, and each changed row in the first test keeps
        // that order, such as 0.3 before 0.35.
        material->SetVector("_ColorMapPoints", Vector4(0.15f, 0.35f, 0.6f, 0.85f));
        material->SetColor("_SubsurfaceColor", Color(1, 0.3f, 0.2f, 1));
        material->SetFloat("_SubsurfaceRadius", 0.3f);
        material->SetColor("_FresnelColor", Color(0, 1, 1, 1));
        material->SetVector("_FresnelSettings", Vector4(0, 0.5f, 0.3f, 0.7f));
        material->SetColor("_HightGradientColor", Color(1, 0, 1, 1));
        material->SetVector("_HighGradientSettings", Vector4(-0.4f, 0.6f, 0.6f, 1));
        // The alpha of 0.3 keeps the fade partial. At 1 the fade colour would cover the other
        // effects, and changing their values would no longer show.
        material->SetColor("_FadeColor", Color(0.2f, 0.6f, 0.3f, 0.3f));
    }

    struct Change {
        const char* property;
        PropertyValue value;
    };
    // Only floats go through SetFloat. Everything else is written as a vector, so colours set
    // earlier with SetColor are replaced, and put back, as four plain components.
    void Apply(const Change& change) {
        if (change.value.type == PropertyType::Float) material->SetFloat(change.property, change.value.AsFloat());
        else material->SetVector(change.property, change.value.AsVector());
    }

    std::shared_ptr<Material> material;
};

PropertyValue Vec(float x, float y, float z, float w) { return PropertyValue::Vector(Vector4(x, y, z, w)); }
PropertyValue Float(float value) { return PropertyValue::Float(value); }

TEST_F(ToonShaderTest, EachValueOfTheToonMaterialShowsOnTheSurface) {
    EveryEffectOn();
    const ImageData reference = Frame();
    for (const Change& change : {
             // Each row repeats the values from EveryEffectOn except those it tests. If a value
             // changes there, the rows of that property must follow, or they move more than they
             // mean to.
             Change{"_BaseColor", Vec(0.3f, 0.8f, 0.9f, 1)},
             Change{"_ShadowColor", Vec(0.9f, 0.3f, 0.3f, 1)},
             Change{"_ColorMapColor01", Vec(0.2f, 0.2f, 0.2f, 1)},
             Change{"_ColorMapColor02", Vec(1, 1, 1, 1)},
             Change{"_ColorMapColor03", Vec(1, 0.2f, 1, 1)},
             Change{"_ColorMapColor04", Vec(0.3f, 1, 1, 1)},
             Change{"_ColorMapColor04", Vec(1, 1, 0.4f, 0.2f)},
             Change{"_ColorMapPoints", Vec(0.3f, 0.35f, 0.6f, 0.85f)},
             Change{"_ColorMapPoints", Vec(0.15f, 0.5f, 0.6f, 0.85f)},
             Change{"_ColorMapPoints", Vec(0.15f, 0.35f, 0.75f, 0.85f)},
             Change{"_ColorMapPoints", Vec(0.15f, 0.35f, 0.6f, 0.95f)},
             Change{"_SubsurfaceColor", Vec(0.2f, 0.3f, 1, 1)},
             Change{"_SubsurfaceColor", Vec(1, 0.3f, 0.2f, 0.2f)},
             Change{"_SubsurfaceRadius", Float(0.1f)},
             Change{"_FresnelColor", Vec(1, 0.5f, 0, 1)},
             Change{"_FresnelSettings", Vec(0, 1, 0.3f, 0.7f)},
             Change{"_FresnelSettings", Vec(0, 0.5f, 0.6f, 0.7f)},
             Change{"_FresnelSettings", Vec(0, 0.5f, 0.3f, 0.2f)},
             Change{"_HightGradientColor", Vec(0, 0.5f, 1, 1)},
             Change{"_HighGradientSettings", Vec(0.2f, 0.6f, 0.6f, 1)},
             Change{"_HighGradientSettings", Vec(-0.4f, 0, 0.6f, 1)},
             Change{"_HighGradientSettings", Vec(-0.4f, 0.6f, 0.2f, 1)},
             Change{"_HighGradientSettings", Vec(-0.4f, 0.6f, 0.6f, 2.5f)},
             Change{"_FadeColor", Vec(0.9f, 0.1f, 0.6f, 0.3f)},
             Change{"_FadeColor", Vec(0.2f, 0.6f, 0.3f, 0.7f)},
         }) {
        // Taken as a copy before the change, to restore it afterwards. The lookup is dereferenced
        // directly, so a property listed above must first be set in EveryEffectOn.
        const PropertyValue before = *material->values().Find(PropertyId::Of(change.property));
        Apply(change);
        // At least 30 of the 2304 pixels must differ, a little over one percent. The comparison is
        // with the untouched reference, not with the previous row's frame.
        EXPECT_GE(DifferingPixels(reference, Frame()), 30) << change.property << " set to " << change.value.AsVector();
        Apply({change.property, before});
    }
    EXPECT_EQ(DifferingPixels(reference, Frame()), 0) << "every change was undone";
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(world->log().empty()) << world->log().front().text;
}

// Until its strength is set, an effect's other values change nothing: the plain look stays.
TEST_F(ToonShaderTest, EffectsAtRestLeaveThePlainToonLook) {
    material->SetColor("_BaseColor", Color(0.38f, 0.74f, 0.96f, 1));
    const ImageData plain = Frame();
    // The zeros keep the effects at rest: the fourth component in the colour map, subsurface, fade
    // and fresnel settings rows, and the third in the gradient settings. The strong reds would
    // stand out on the blue base if one leaked through.
    for (const Change& change : {
             Change{"_ColorMapColor02", Vec(1, 0, 0, 0)},
             Change{"_ColorMapPoints", Vec(0.1f, 0.2f, 0.3f, 0.4f)},
             Change{"_SubsurfaceRadius", Float(0.6f)},
             Change{"_SubsurfaceColor", Vec(1, 0, 0, 0)},
             Change{"_FresnelColor", Vec(1, 0, 0, 1)},
             Change{"_FresnelSettings", Vec(0, 1, 0.9f, 0)},
             Change{"_HightGradientColor", Vec(1, 0, 0, 1)},
             Change{"_HighGradientSettings", Vec(-1, 1, 0, 3)},
             Change{"_FadeColor", Vec(1, 0, 0, 0)},
         }) {
        // Nothing is undone here, so the changes add up and the last frame carries all of them
        // together.
        Apply(change);
        EXPECT_EQ(DifferingPixels(plain, Frame()), 0) << change.property;
    }
}

TEST_F(ToonShaderTest, AFullFadePaintsTheMeshAndItsOutlineInTheFadeColour) {
    EveryEffectOn();
    material->SetFloat("_OutlineWidth", 3);
    // Must follow EveryEffectOn, which sets this same colour with an alpha of 0.3.
    material->SetColor("_FadeColor", Color(0, 1, 0, 1));
    const ImageData image = Frame();
    int green = 0, other = 0;
    // Steps through four bytes a pixel and reads the first three; the fourth is ignored.
    for (size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
        Color c = Color::FromBytes(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]);
        if (c == Color::green()) ++green;
        else if (c != Color::black()) ++other;
    }
    // More than 576 of the 2304 pixels must be green. Without this, an empty black frame would
    // pass the check below.
    EXPECT_GT(green, 48 * 48 / 4);
    EXPECT_EQ(other, 0) << "no lit, shaded or outline pixel shows through";
}

} // namespace
} // namespace engine
