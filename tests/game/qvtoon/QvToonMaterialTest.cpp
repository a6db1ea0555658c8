/*
 * Checks that QvToonMaterial is a typed view of a shared Material: each setter must land in the
 * right named shader value, and each getter must read it from there. The tests mostly write on one
 * side and read on the other, because a getter and a setter that shared a wrong name would still
 * agree with each other. Further tests cover two wrappers on one material, clones, shader defaults
 * and a null material.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/qvtoon/QvToonMaterial.h"
#include "tests/support/World.h"

using Dorvik::UltimateQvToon::QvLightRamp;
using Dorvik::UltimateQvToon::QvToonMaterial;
using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Vector4;

namespace {

class QvToonMaterialTest : public ::testing::Test {
protected:
    // The order matters: the world comes first, the shader is looked up next, and the wrapper is
    // built from the finished material.
    engine::testing::World world;
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Toon"), "toy");
    QvToonMaterial toon{material};
};

// One row per accessor pair. `component` is the index into the vector, 0 for x up to 3 for w, and
// the member pointers let one loop run them all.
struct ComponentCase {
    const char* name;
    const char* property;
    int component;
    void (QvToonMaterial::*set)(float);
    float (QvToonMaterial::*get)() const;
};

TEST_F(QvToonMaterialTest, WritingOneComponentOfASettingsVectorKeepsTheOtherThree) {
    // Four different values, so reading or writing a neighbouring component cannot go unnoticed.
    const Vector4 before(0.11f, 0.22f, 0.33f, 0.44f);
    for (const ComponentCase& c : {
             ComponentCase{"FresnelHardness", "_FresnelSettings", 1, &QvToonMaterial::SetFresnelHardness,
                           &QvToonMaterial::FresnelHardness},
             ComponentCase{"FresnelRange", "_FresnelSettings", 2, &QvToonMaterial::SetFresnelRange,
                           &QvToonMaterial::FresnelRange},
             ComponentCase{"FresnelOpacity", "_FresnelSettings", 3, &QvToonMaterial::SetFresnelOpacity,
                           &QvToonMaterial::FresnelOpacity},
             ComponentCase{"HighGradientStart", "_HighGradientSettings", 0, &QvToonMaterial::SetHighGradientStart,
                           &QvToonMaterial::HighGradientStart},
             ComponentCase{"HighGradientEnd", "_HighGradientSettings", 1, &QvToonMaterial::SetHighGradientEnd,
                           &QvToonMaterial::HighGradientEnd},
             ComponentCase{"HighGradientOpacity", "_HighGradientSettings", 2,
                           &QvToonMaterial::SetHighGradientOpacity, &QvToonMaterial::HighGradientOpacity},
             ComponentCase{"HighGradientScale", "_HighGradientSettings", 3, &QvToonMaterial::SetHighGradientScale,
                           &QvToonMaterial::HighGradientScale},
         }) {
        // Reset for every row, since several rows share one vector and would otherwise see the 0.9
        // left by the row before.
        material->SetVector(c.property, before);
        EXPECT_FLOAT_EQ((toon.*c.get)(), before[c.component]) << c.name << " reads its component";
        (toon.*c.set)(0.9f);
        Vector4 expected = before;
        expected[c.component] = 0.9f;
        // The whole vector is compared: after SetFresnelRange it must be 0.11, 0.22, 0.9, 0.44.
        EXPECT_EQ(material->GetVector(c.property), expected) << c.name;
        EXPECT_FLOAT_EQ((toon.*c.get)(), 0.9f) << c.name;
    }
}

TEST_F(QvToonMaterialTest, FadeAlphaIsTheAlphaOfTheFadeColourNotTheFadeAlphaValue) {
    material->SetColor("_FadeColor", Color(0.2f, 0.4f, 0.6f, 0.8f));
    // A decoy that differs from the colour's alpha of 0.8, so a getter reading this value would
    // return 0.77 and fail.
    material->SetFloat("_FadeAlpha", 0.77f);
    EXPECT_FLOAT_EQ(toon.FadeAlpha(), 0.8f);
    toon.SetFadeAlpha(0.25f);
    EXPECT_EQ(material->GetColor("_FadeColor"), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(material->GetFloat("_FadeAlpha"), 0.77f) << "never written";
}

TEST_F(QvToonMaterialTest, EachColourGoesToItsOwnShaderValue) {
    struct Case {
        const char* property;
        void (QvToonMaterial::*set)(Color);
        Color (QvToonMaterial::*get)() const;
    };
    const Color written(0.3f, 0.5f, 0.7f, 0.9f);
    for (const Case& c : {Case{"_BaseColor", &QvToonMaterial::SetColor, &QvToonMaterial::Color},
                          Case{"_FresnelColor", &QvToonMaterial::SetFresnelColor, &QvToonMaterial::FresnelColor},
                          Case{"_SubsurfaceColor", &QvToonMaterial::SetSubsurfaceColor,
                               &QvToonMaterial::SubsurfaceColor},
                          Case{"_FadeColor", &QvToonMaterial::SetFadeColor, &QvToonMaterial::FadeColor},
                          Case{"_HightGradientColor", &QvToonMaterial::SetHighGradientColor,
                               &QvToonMaterial::HighGradientColor},
                          Case{"_ShadowColor", &QvToonMaterial::SetShadowColor, &QvToonMaterial::ShadowColor}}) {
        (toon.*c.set)(written);
        EXPECT_EQ(material->GetColor(c.property), written) << c.property;
        // The reading direction gets its own colour, written past the wrapper, so the getter
        // cannot pass on what the setter left behind.
        material->SetColor(c.property, Color::red());
        EXPECT_EQ((toon.*c.get)(), Color::red()) << c.property;
    }
    EXPECT_FALSE(material->values().Find(engine::PropertyId::Of("_HighGradientColor")))
        << "the gradient colour's name is spelled with a t";
}

TEST_F(QvToonMaterialTest, TwoWrappersOfOneMaterialSeeEachOthersWrites) {
    // Both wrappers hold the same material, so each write is checked through the wrapper that did
    // not make it.
    QvToonMaterial other(material);
    other.SetSubsurfaceRadius(0.42f);
    toon.SetShadowColor(Color::green());
    EXPECT_FLOAT_EQ(toon.SubsurfaceRadius(), 0.42f);
    EXPECT_EQ(other.ShadowColor(), Color::green());
    EXPECT_EQ(other.SourceMaterial(), material) << "wrapped, not copied";
}

TEST_F(QvToonMaterialTest, ACloneWrapsACopySoItsWritesLeaveTheSource) {
    toon.SetColor(Color::red());
    toon.SetFresnelRange(0.3f);
    QvToonMaterial clone = toon.Clone();
    ASSERT_NE(clone.SourceMaterial(), material);
    EXPECT_EQ(clone.Color(), Color::red());
    EXPECT_FLOAT_EQ(clone.FresnelRange(), 0.3f);
    // The writes come after the clone has been seen to carry the source's values, which separates
    // a copy from both a fresh material and a shared one.
    clone.SetColor(Color::blue());
    clone.SetFresnelRange(0.9f);
    EXPECT_EQ(material->GetColor("_BaseColor"), Color::red());
    EXPECT_FLOAT_EQ(toon.FresnelRange(), 0.3f);
    EXPECT_EQ(toon.SourceMaterial(), material);
}

TEST_F(QvToonMaterialTest, TheLightRampRoundTripsItsEightValuesThroughFiveShaderValues) {
    // All eight values differ in their role: four colours go to a shader value each, and the four
    // points share one vector in order, 0.15 in x up to 0.75 in w.
    const QvLightRamp ramp{Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.5f, 0.6f, 0.7f, 0.8f), Color(0.9f, 0.8f, 0.7f, 0.6f),
                           Color(0.5f, 0.4f, 0.3f, 0.2f), 0.15f, 0.35f, 0.55f, 0.75f};
    toon.SetLightRamp(ramp);
    EXPECT_EQ(toon.LightRamp(), ramp);
    EXPECT_EQ(material->GetVector("_ColorMapPoints"), Vector4(0.15f, 0.35f, 0.55f, 0.75f));
    EXPECT_EQ(material->GetColor("_ColorMapColor03"), ramp.rampColor3);
}

TEST_F(QvToonMaterialTest, AnUnwrittenValueReadsTheShadersDefault) {
    const Shader& shader = *material->shader();
    // Looks up the default in the shader itself, so the test keeps no copy of the numbers.
    // EXPECT_GE does not stop the lambda, hence the second check that keeps an index of -1 away
    // from the array.
    auto declared = [&](const char* name) {
        int index = shader.FindProperty(engine::PropertyId::Of(name));
        EXPECT_GE(index, 0) << name << " is declared by the toon shader";
        return index >= 0 ? shader.properties()[index].defaultValue.AsVector() : Vector4::zero();
    };
    // Nothing has been written to this material, so each getter must fall back to the matching
    // component of the declared default.
    EXPECT_FLOAT_EQ(toon.FresnelHardness(), declared("_FresnelSettings").y);
    EXPECT_FLOAT_EQ(toon.HighGradientScale(), declared("_HighGradientSettings").w);
    EXPECT_EQ(toon.FadeColor(), Color(declared("_FadeColor")));
    EXPECT_FLOAT_EQ(toon.LightRamp().pointValue4, declared("_ColorMapPoints").w);

    // A shader without the toon values: zeros, and writes still read back.
    QvToonMaterial plain(std::make_shared<Material>(Shader::Find("Unlit/VertexColor")));
    EXPECT_FLOAT_EQ(plain.FresnelRange(), 0);
    plain.SetFresnelRange(0.5f);
    EXPECT_FLOAT_EQ(plain.FresnelRange(), 0.5f);
    // Writing the range stored a whole vector on a shader that declares none; the components next
    // to it must be 0.
    EXPECT_FLOAT_EQ(plain.FresnelOpacity(), 0);
}

TEST_F(QvToonMaterialTest, ThereIsNothingToWrapWithoutAMaterial) {
    // Refusing null in the constructor means that no wrapper built this way lacks a material.
    EXPECT_THROW(QvToonMaterial(nullptr), std::invalid_argument);
}

} // namespace
