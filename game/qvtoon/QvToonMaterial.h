#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "game/qvtoon/QvLightRamp.h"

namespace Dorvik::UltimateQvToon {

// Typed access to the values of a toon-shaded material. It holds the material itself, shared
// as renderers share it, and copies it only in Clone: every read and write goes straight to the
// material, so two wrappers of one material see each other's writes.
class QvToonMaterial {
public:
    static constexpr std::string_view Version = "1.3.0";

    // Throws std::invalid_argument without a material.
    explicit QvToonMaterial(std::shared_ptr<engine::Material> material);

    const std::shared_ptr<engine::Material>& SourceMaterial() const { return _target; }

    QvLightRamp LightRamp() const;
    void SetLightRamp(const QvLightRamp& ramp);
    engine::Color Color() const;
    void SetColor(engine::Color value);
    engine::Color FresnelColor() const;
    void SetFresnelColor(engine::Color value);
    engine::Color SubsurfaceColor() const;
    void SetSubsurfaceColor(engine::Color value);
    engine::Color FadeColor() const;
    void SetFadeColor(engine::Color value);
    float SubsurfaceRadius() const;
    void SetSubsurfaceRadius(float value);
    float FadeAlpha() const;
    void SetFadeAlpha(float value);
    engine::Color HighGradientColor() const;
    void SetHighGradientColor(engine::Color value);
    engine::Color ShadowColor() const;
    void SetShadowColor(engine::Color value);
    float FresnelOpacity() const;
    void SetFresnelOpacity(float value);
    float FresnelRange() const;
    void SetFresnelRange(float value);
    float FresnelHardness() const;
    void SetFresnelHardness(float value);
    float HighGradientOpacity() const;
    void SetHighGradientOpacity(float value);
    float HighGradientStart() const;
    void SetHighGradientStart(float value);
    float HighGradientEnd() const;
    void SetHighGradientEnd(float value);
    float HighGradientScale() const;
    void SetHighGradientScale(float value);

    // A wrapper of a new copy of the material; this one's material is left as it is.
    QvToonMaterial Clone() const;

private:
    // The shader's property ids, each looked up once, in the shader's order of declaration.
    struct PropertyIds {
        int BaseMap, BumpMap, EmissionMap, LightRampTex, HighGradientTex, NormalTextureWeight,
            UseCameraDistanceGradient, BaseColor, EmissiveColor, SpecularColor, HightGradientColor,
            HighGradientSettings, MainTextureWeight, AlphaTestToggle, ShadowIntensity, ShadowColor, UseFadeShadow,
            ShadowFadeDistance, NormalMapToggle, UseLightRamp, UseLightRampTexture, UseHighGradientTexture,
            ColorMapColor01, ColorMapColor02, ColorMapColor03, ColorMapColor04, ColorMapPoints, UseSpecular,
            SpecularSettings, UseFresnel, FresnelSettings, FresnelAdd, FresnelColor, UseHighGradient, Axis,
            UseHighGradientLerpBlend, CameraDistGradientColor, CameraDistSettings, UseFade, FadeColor,
            FadeAlpha, UseBuiltinFog, UseSubsurfaceScattering, SubsurfaceUseMainLightColor, SubsurfaceColor,
            SubsurfaceRadius, UseGloss, Gloss, GlossColor, GlossPosition, GlossTime, SrcBlend, DstBlend, ZWrite,
            TransparencyMode, RenderingMode;
    };
    static const PropertyIds& Ids();

    float VectorComponent(int id, int component) const;
    // Replaces one component and writes the vector back, so the other three stay.
    void SetVectorComponent(int id, int component, float value);

    std::shared_ptr<engine::Material> _target;
};

} // namespace Dorvik::UltimateQvToon
