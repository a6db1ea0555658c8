/*
 * Builds a scene of toon-shaded eggs before a two-coloured backdrop: four small ones in a row,
 * each showing one effect, and a big one below whose look blends to another and back without end.
 * The look functions each return a finished material, AddEgg puts it on a lathe-built mesh, and
 * StartBlend animates the big egg between two looks. Build creates the camera, light and backdrop
 * first, then the eggs, and starts the blend last, as it needs the big egg for its owner.
 */
#include "tests/toon/ToonRowScene.h"

#include <string>

#include "content/look/ToonMaterial.h"
#include "content/meshes/LatheMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/qvtoon/QvToonMaterialTweens.h"

using Dorvik::UltimateQvToon::QvLightRamp;
using Dorvik::UltimateQvToon::QvToonMaterial;
using Dorvik::UltimateQvToon::QvToonMaterialTweens;
using engine::Color;
using engine::GameObject;

namespace {

// Egg heights, used for the meshes and again, inverted, for the gradient scales; a gradient fits
// its egg only while both use the same constant.
constexpr float kSmallEgg = 1.2f;
constexpr float kBigEgg = 2.9f;
constexpr Color kBackdropBottom{1.0f, 0.95f, 0.86f, 1};

void AddCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0.6f, -10});
    object.transform().LookAt({0, 0.4f, 0});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40);
    // The colour of the backdrop's upper corners, so that whatever shows above the quad continues
    // it without a seam.
    camera.SetBackgroundColor(ToonRowScene::kBackdropTop);
}

void AddLight() {
    GameObject& object = GameObject::Create("Sun");
    object.transform().SetEulerAngles({40, 35, 0});
    engine::Light& light = object.AddComponent<engine::Light>();
    light.SetColor(Color(1, 0.98f, 0.95f, 1));
    light.SetIntensity(0.85f);
    engine::RenderSettings::SetAmbientLight(Color(0.15f, 0.15f, 0.17f, 1));
}

void AddBackdrop() {
    auto mesh = std::make_shared<engine::Mesh>("Backdrop");
    mesh->SetVertices({{-9, -7, 0}, {-9, 8, 0}, {9, 8, 0}, {9, -7, 0}});
    // Matched to the vertices by index: the corners run bottom left, top left, top right, bottom
    // right, so the colour changes only with height.
    mesh->SetColors({kBackdropBottom, ToonRowScene::kBackdropTop, ToonRowScene::kBackdropTop, kBackdropBottom});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    GameObject& backdrop = GameObject::Create("Backdrop");
    // Behind the eggs, which stand at z 0, as seen from the camera at z -10.
    backdrop.transform().SetPosition({0, 0, 6});
    backdrop.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    backdrop.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"), "Backdrop"));
}

GameObject& AddEgg(const std::string& name, float height, engine::Vector3 position, const QvToonMaterial& look) {
    GameObject& egg = GameObject::Create(name);
    egg.transform().SetPosition(position);
    // Both profile sizes follow the height, so the small and the big egg keep one shape: a height
    // of 1.2 passes 0.888 and 1.2.
    egg.AddComponent<engine::MeshFilter>().SetSharedMesh(
        LatheMesh::Build(LatheMesh::EggProfile(height * 0.74f, height, 40), 56, name));
    egg.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.SourceMaterial());
    return egg;
}

// The common start of every look here; they differ in the base colour and in what their functions
// set afterwards.
QvToonMaterial Plastic(const char* name, Color base) { return QvToonMaterial(ToonMaterial::Plastic(name, base, 0.45f)); }

// Sunset bands from plum in the shade to cream in the light.
QvToonMaterial Ramp() {
    QvToonMaterial look = Plastic("Ramp", Color(1, 0.85f, 0.75f, 1));
    look.SetShadowColor(Color(0.95f, 0.95f, 1, 1));
    // The braces carry no field names, so the order matters: four colours, then four rising
    // numbers.
    look.SetLightRamp({Color(0.5f, 0.42f, 0.95f, 1), Color(1, 0.5f, 0.68f, 1), Color(1, 0.78f, 0.55f, 1),
                       Color(1, 1, 0.9f, 1), 0.28f, 0.45f, 0.6f, 0.78f});
    return look;
}

// The only look in the row that sets fresnel values; the big egg's two looks set them as well.
QvToonMaterial Fresnel() {
    QvToonMaterial look = Plastic("Fresnel", Color(0.52f, 0.88f, 0.78f, 1));
    look.SetFresnelColor(Color(0.85f, 1, 0.98f, 1));
    look.SetFresnelHardness(0.85f);
    look.SetFresnelRange(0.5f);
    look.SetFresnelOpacity(0.85f);
    return look;
}

// Pink rising over the upper half of the egg.
QvToonMaterial Gradient() {
    QvToonMaterial look = Plastic("Gradient", Color(0.5f, 0.72f, 1, 1));
    look.SetHighGradientColor(Color(1, 0.66f, 0.84f, 1));
    look.SetHighGradientStart(0.45f);
    look.SetHighGradientEnd(0.85f);
    look.SetHighGradientOpacity(0.95f);
    // Turns a height into a share of the egg: 1.2 times 1 / 1.2 is 1. On that measure the start of
    // 0.45 lies 0.54 units along and the end of 0.85 lies 1.02.
    look.SetHighGradientScale(1 / kSmallEgg);
    return look;
}

// Half gone into the backdrop, outline too.
QvToonMaterial Fade() {
    QvToonMaterial look = Plastic("Fade", Color(1, 0.86f, 0.4f, 1));
    // The alpha carries how far the egg fades: 0.55 here, against 0.1 in Glowing.
    look.SetFadeColor(Color(0.98f, 0.9f, 0.92f, 0.55f));
    return look;
}

// Where the big egg blends to: a warm peach with every effect on.
QvToonMaterial Glowing() {
    QvToonMaterial look = Plastic("Glowing", Color(1, 0.62f, 0.76f, 1));
    look.SetShadowColor(Color(0.95f, 0.6f, 0.7f, 1));
    look.SetLightRamp({Color(0.7f, 0.5f, 1, 1), Color(1, 0.65f, 0.85f, 1), Color(1, 0.82f, 0.9f, 1),
                       Color(1, 1, 1, 1), 0.3f, 0.42f, 0.62f, 0.78f});
    look.SetSubsurfaceColor(Color(1, 0.35f, 0.3f, 0.8f));
    look.SetSubsurfaceRadius(0.3f);
    look.SetFresnelColor(Color(1, 1, 0.85f, 1));
    look.SetFresnelHardness(0.6f);
    look.SetFresnelRange(0.3f);
    look.SetFresnelOpacity(0.8f);
    look.SetHighGradientColor(Color(1, 0.95f, 0.6f, 1));
    look.SetHighGradientStart(0.5f);
    look.SetHighGradientEnd(0.95f);
    look.SetHighGradientOpacity(0.8f);
    // The same reciprocal for the big egg, about 0.345. Build gives the starting look this scale
    // too, so it stays put during the blend.
    look.SetHighGradientScale(1 / kBigEgg);
    look.SetFadeColor(Color(1, 0.85f, 0.95f, 0.1f));
    return look;
}

// As the toy's slot highlight does it: every blend joined, there and back, the shadow colour
// through the single-parameter blend.
void StartBlend(GameObject& owner, QvToonMaterial from, QvToonMaterial to) {
    engine::TweenSequence blend = engine::Tweens::Sequence(owner);
    // One list can hold the six only because their signatures are the same; a blend with other
    // parameters has to be joined separately, as the shadow colour is below. Joined tweens run
    // side by side, so one pass lasts kBlendSeconds and not six times that.
    for (auto factory : {&QvToonMaterialTweens::DOBlendColor, &QvToonMaterialTweens::DOBlendLightRamp,
                         &QvToonMaterialTweens::DOBlendGradient, &QvToonMaterialTweens::DOBlendSS,
                         &QvToonMaterialTweens::DOBlendFade, &QvToonMaterialTweens::DOBlendFresnel})
        blend.Join(factory(owner, from, to, ToonRowScene::kBlendSeconds).SetEase(engine::Ease::Linear));
    // The setter keeps its own copy of the look, as it is called long after this function has
    // returned; it is mutable because setting the colour changes that copy.
    blend.Join(QvToonMaterialTweens::DOBlendSingleParameter(owner, from, from.ShadowColor(), to.ShadowColor(),
                                                            ToonRowScene::kBlendSeconds,
                                                            [from](Color shadow) mutable { from.SetShadowColor(shadow); })
                   .SetEase(engine::Ease::Linear));
    // Minus one loops without end, and Yoyo runs every second pass backwards, so the look returns
    // without a jump. With linear easing on the parts and the whole, a quarter of a pass is a
    // quarter of the blend.
    blend.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear).SetDelay(ToonRowScene::kBlendDelay);
}

} // namespace

void ToonRowScene::Build() {
    // Declared first, so it spans the creation of every object below and ends only when Build
    // returns.
    engine::ConstructionScope scope;
    AddCamera();
    AddLight();
    AddBackdrop();
    // The loop's 4 and 1.5 follow from this length: the eggs stand at x -1.47, -0.49, 0.49 and
    // 1.47, centred on 0. A fifth look would need 5 and 2.
    const QvToonMaterial row[] = {Ramp(), Fresnel(), Gradient(), Fade()};
    for (int i = 0; i < 4; ++i)
        AddEgg(row[i].SourceMaterial()->name() + " egg", kSmallEgg, {(i - 1.5f) * 0.98f, 1.9f, 0}, row[i]);
    // Its start: plain sky blue, its gradient and fresnel laid out as the target's but not shown.
    QvToonMaterial blended = Plastic("Blended", Color(0.55f, 0.76f, 1, 1));
    // These five values repeat those in Glowing and must change together with them; otherwise the
    // gradient and fresnel would shift in place while they blend in, instead of only gaining
    // colour and opacity.
    blended.SetHighGradientStart(0.5f);
    blended.SetHighGradientEnd(0.95f);
    blended.SetHighGradientScale(1 / kBigEgg);
    blended.SetFresnelHardness(0.6f);
    blended.SetFresnelRange(0.3f);
    GameObject& egg = AddEgg("Blended egg", kBigEgg, {0, -2.4f, 0}, blended);
    StartBlend(egg, blended, Glowing());
}
