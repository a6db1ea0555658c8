/*
 * Reads and writes a toon material's properties by id. Ids resolves the property names once, and
 * the accessors pass those ids to the wrapped material, keeping no values of their own. Some
 * settings share one four-component vector, so their setters go through SetVectorComponent to
 * spare the neighbours. No setter here touches the "_Use..." switches: setting a colour or a range
 * does not turn its effect on.
 */
#include "game/qvtoon/QvToonMaterial.h"

#include <stdexcept>

#include "engine/render/PropertyId.h"

using engine::Color;
using engine::Material;
using engine::PropertyId;
using engine::Vector4;

namespace Dorvik::UltimateQvToon {
namespace {

// Indices into a Vector4, naming which component of a packed settings vector an accessor uses.
constexpr int kX = 0, kY = 1, kZ = 2, kW = 3;

} // namespace

// The initialiser is matched to the PropertyIds fields by position, and all of them are int. A
// name added or moved here must move in the struct too; a mismatch still compiles and sends values
// to the wrong property.
const QvToonMaterial::PropertyIds& QvToonMaterial::Ids() {
    // Braced initialisers run in order, so the ids are taken in the shader's order.
    static const PropertyIds ids{
        PropertyId::Of("_BaseMap"), PropertyId::Of("_BumpMap"), PropertyId::Of("_EmissionMap"),
        PropertyId::Of("_LightRampTex"), PropertyId::Of("_HighGradientTex"), PropertyId::Of("_NormalTextureWeight"),
        PropertyId::Of("_UseCameraDistanceGradient"), PropertyId::Of("_BaseColor"), PropertyId::Of("_EmissiveColor"),
        PropertyId::Of("_SpecularColor"), PropertyId::Of("_HightGradientColor"), PropertyId::Of("_HighGradientSettings"),
        PropertyId::Of("_MainTextureWeight"), PropertyId::Of("_AlphaTestToggle"), PropertyId::Of("_ShadowIntensity"),
        PropertyId::Of("_ShadowColor"), PropertyId::Of("_UseFadeShadow"), PropertyId::Of("_ShadowFadeDistance"),
        PropertyId::Of("_NormalMapToggle"), PropertyId::Of("_UseLightRamp"), PropertyId::Of("_UseLightRampTexture"),
        PropertyId::Of("_UseHighGradientTexture"), PropertyId::Of("_ColorMapColor01"), PropertyId::Of("_ColorMapColor02"),
        PropertyId::Of("_ColorMapColor03"), PropertyId::Of("_ColorMapColor04"), PropertyId::Of("_ColorMapPoints"),
        PropertyId::Of("_UseSpecular"), PropertyId::Of("_SpecularSettings"), PropertyId::Of("_UseFresnel"),
        PropertyId::Of("_FresnelSettings"), PropertyId::Of("_FresnelAdd"), PropertyId::Of("_FresnelColor"),
        PropertyId::Of("_UseHighGradient"), PropertyId::Of("_Axis"), PropertyId::Of("_UseHighGradientLerpBlend"),
        PropertyId::Of("_CameraDistGradientColor"), PropertyId::Of("_CameraDistSettings"), PropertyId::Of("_UseFade"),
        PropertyId::Of("_FadeColor"), PropertyId::Of("_FadeAlpha"), PropertyId::Of("_UseBuiltinFog"),
        PropertyId::Of("_UseSubsurfaceScattering"), PropertyId::Of("_SubsurfaceUseMainLightColor"),
        PropertyId::Of("_SubsurfaceColor"), PropertyId::Of("_SubsurfaceRadius"), PropertyId::Of("_UseGloss"),
        PropertyId::Of("_Gloss"), PropertyId::Of("_GlossColor"), PropertyId::Of("_GlossPosition"),
        PropertyId::Of("_GlossTime"), PropertyId::Of("_SrcBlend"), PropertyId::Of("_DstBlend"), PropertyId::Of("_ZWrite"),
        PropertyId::Of("_TransparencyMode"), PropertyId::Of("_RenderingMode")};
    return ids;
}

QvToonMaterial::QvToonMaterial(std::shared_ptr<Material> material) : _target(std::move(material)) {
    // Tests the member, because the parameter has been moved from by now. The accessors rely on
    // this check and use _target without one of their own.
    if (!_target) throw std::invalid_argument("QvToonMaterial needs a material to wrap");
}

float QvToonMaterial::VectorComponent(int id, int component) const { return _target->GetVector(id)[component]; }

// Materials are read and written a whole vector at a time here. With (0.1, 0.2, 0.3, 0.4) stored,
// setting component 2 to 0.9 writes back (0.1, 0.2, 0.9, 0.4).
void QvToonMaterial::SetVectorComponent(int id, int component, float value) {
    Vector4 vector = _target->GetVector(id);
    vector[component] = value;
    _target->SetVector(id, vector);
}

// The four points are packed in one vector, x for the first colour to w for the fourth;
// SetLightRamp packs them in the same order.
QvLightRamp QvToonMaterial::LightRamp() const {
    Vector4 points = _target->GetVector(Ids().ColorMapPoints);
    return {_target->GetColor(Ids().ColorMapColor01), _target->GetColor(Ids().ColorMapColor02),
            _target->GetColor(Ids().ColorMapColor03), _target->GetColor(Ids().ColorMapColor04),
            points.x, points.y, points.z, points.w};
}

// Replaces the whole ramp. The points are stored as given, neither sorted nor clamped, so points
// 0, 0.3, 0.6 and 1 become the vector (0, 0.3, 0.6, 1).
void QvToonMaterial::SetLightRamp(const QvLightRamp& ramp) {
    _target->SetColor(Ids().ColorMapColor01, ramp.rampColor1);
    _target->SetColor(Ids().ColorMapColor02, ramp.rampColor2);
    _target->SetColor(Ids().ColorMapColor03, ramp.rampColor3);
    _target->SetColor(Ids().ColorMapColor04, ramp.rampColor4);
    _target->SetVector(Ids().ColorMapPoints, Vector4(ramp.pointValue1, ramp.pointValue2, ramp.pointValue3, ramp.pointValue4));
}

Color QvToonMaterial::Color() const { return _target->GetColor(Ids().BaseColor); }
// The parameter needs the full engine::Color: inside the class's scope, plain Color names the
// member function. The return types come before that scope begins and can use the short name.
void QvToonMaterial::SetColor(engine::Color value) { _target->SetColor(Ids().BaseColor, value); }

Color QvToonMaterial::FresnelColor() const { return _target->GetColor(Ids().FresnelColor); }
void QvToonMaterial::SetFresnelColor(engine::Color value) { _target->SetColor(Ids().FresnelColor, value); }

Color QvToonMaterial::SubsurfaceColor() const { return _target->GetColor(Ids().SubsurfaceColor); }
void QvToonMaterial::SetSubsurfaceColor(engine::Color value) { _target->SetColor(Ids().SubsurfaceColor, value); }

Color QvToonMaterial::FadeColor() const { return _target->GetColor(Ids().FadeColor); }
void QvToonMaterial::SetFadeColor(engine::Color value) { _target->SetColor(Ids().FadeColor, value); }

float QvToonMaterial::SubsurfaceRadius() const { return _target->GetFloat(Ids().SubsurfaceRadius); }
void QvToonMaterial::SetSubsurfaceRadius(float value) { _target->SetFloat(Ids().SubsurfaceRadius, value); }

// This is the alpha of "_FadeColor", not the separate "_FadeAlpha" property, so SetFadeColor
// changes it as well.
float QvToonMaterial::FadeAlpha() const { return FadeColor().a; }
// Keeps red, green and blue: a fade colour of (1, 0, 0, 0.2) set to 0.5 becomes (1, 0, 0, 0.5).
void QvToonMaterial::SetFadeAlpha(float value) {
    engine::Color fade = FadeColor();
    fade.a = value;
    SetFadeColor(fade);
}

// The odd spelling of the id follows the property string in Ids. Lookup goes by that string, so it
// has to match the shader letter for letter.
Color QvToonMaterial::HighGradientColor() const { return _target->GetColor(Ids().HightGradientColor); }
void QvToonMaterial::SetHighGradientColor(engine::Color value) { _target->SetColor(Ids().HightGradientColor, value); }

Color QvToonMaterial::ShadowColor() const { return _target->GetColor(Ids().ShadowColor); }
void QvToonMaterial::SetShadowColor(engine::Color value) { _target->SetColor(Ids().ShadowColor, value); }

// The Fresnel settings share one vector: hardness in y, range in z, opacity in w. The x component
// has no accessor here and survives these setters.
float QvToonMaterial::FresnelOpacity() const { return VectorComponent(Ids().FresnelSettings, kW); }
void QvToonMaterial::SetFresnelOpacity(float value) { SetVectorComponent(Ids().FresnelSettings, kW, value); }

float QvToonMaterial::FresnelRange() const { return VectorComponent(Ids().FresnelSettings, kZ); }
void QvToonMaterial::SetFresnelRange(float value) { SetVectorComponent(Ids().FresnelSettings, kZ, value); }

float QvToonMaterial::FresnelHardness() const { return VectorComponent(Ids().FresnelSettings, kY); }
void QvToonMaterial::SetFresnelHardness(float value) { SetVectorComponent(Ids().FresnelSettings, kY, value); }

// The high gradient fills its whole vector: start in x, end in y, opacity in z, scale in w.
float QvToonMaterial::HighGradientOpacity() const { return VectorComponent(Ids().HighGradientSettings, kZ); }
void QvToonMaterial::SetHighGradientOpacity(float value) { SetVectorComponent(Ids().HighGradientSettings, kZ, value); }

// Start and end are written separately and not compared, so the caller keeps them in the order it
// wants.
float QvToonMaterial::HighGradientStart() const { return VectorComponent(Ids().HighGradientSettings, kX); }
void QvToonMaterial::SetHighGradientStart(float value) { SetVectorComponent(Ids().HighGradientSettings, kX, value); }

float QvToonMaterial::HighGradientEnd() const { return VectorComponent(Ids().HighGradientSettings, kY); }
void QvToonMaterial::SetHighGradientEnd(float value) { SetVectorComponent(Ids().HighGradientSettings, kY, value); }

float QvToonMaterial::HighGradientScale() const { return VectorComponent(Ids().HighGradientSettings, kW); }
void QvToonMaterial::SetHighGradientScale(float value) { SetVectorComponent(Ids().HighGradientSettings, kW, value); }

// Copies the material object itself, not the pointer, so writes through the clone do not show in
// this wrapper. The new copy is never null, so the constructor's check passes.
QvToonMaterial QvToonMaterial::Clone() const { return QvToonMaterial(std::make_shared<Material>(*_target)); }

} // namespace Dorvik::UltimateQvToon
