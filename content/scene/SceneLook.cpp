/*
 * Creates what the scene is viewed through: the main camera with its sky, the light, the depth
 * feature, the canvas and a second camera for one layer. AddUiCamera needs the results of
 * AddMainCamera and AddCanvas, so it comes after both. It copies the main camera's pose, field of
 * view and far plane once; later changes to the main camera must be repeated on the copy.
 */
#include "content/scene/SceneLook.h"

#include <cmath>

#include "content/scene/GameLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/CustomDepthRenderFeature.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// A vertical gradient far behind everything, fixed to the camera so it always fills the view.
void AddSky(engine::Camera& camera) {
    // Must stay below the far clip plane of 100 that AddMainCamera sets, or the sky is clipped
    // away.
    constexpr float kDistance = 40;
    // Half the view's height at that distance plus a tenth to spare: a 40 degree view gives 40 *
    // tan(20°) * 1.1, about 16 units, and so a half width of about 40.
    float halfHeight = kDistance * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad) * 1.1f;
    // Wide enough for a landscape window too.
    float halfWidth = halfHeight * 2.5f;
    auto mesh = std::make_shared<engine::Mesh>("Sky");
    mesh->SetVertices({{-halfWidth, -halfHeight, 0}, {-halfWidth, halfHeight, 0}, {halfWidth, halfHeight, 0}, {halfWidth, -halfHeight, 0}});
    // Colours pair with the vertices by index: bottom left, top left, top right, bottom right.
    mesh->SetColors({SceneLook::kSkyBottom, SceneLook::kSkyTop, SceneLook::kSkyTop, SceneLook::kSkyBottom});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    GameObject& sky = GameObject::Create("Sky");
    sky.transform().SetParent(&camera.transform(), false);
    sky.transform().SetLocalPosition({0, 0, kDistance});
    sky.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    auto& renderer = sky.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/VertexColor"), "Sky"));
    renderer.SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer.SetReceiveShadows(false);
}

} // namespace

engine::Camera& SceneLook::AddMainCamera(Vector3 position, Vector3 target, float fieldOfView) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition(position);
    object.transform().LookAt(target);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetFarClipPlane(100);
    camera.SetBackgroundColor(kSkyTop);
    // Comes after the field of view is set, because the sky is sized from it and does not follow a
    // later change.
    AddSky(camera);
    return camera;
}

engine::Light& SceneLook::AddToonLight() {
    GameObject& object = GameObject::Create("Directional Light");
    object.transform().SetEulerAngles({42, 28, 0});
    engine::Light& light = object.AddComponent<engine::Light>();
    light.SetColor(Color(1, 0.98f, 0.95f, 1));
    light.SetIntensity(0.85f);
    light.SetShadows(engine::LightShadows::Soft);
    light.SetShadowStrength(0.6f);
    // Ambient light is a global render setting, not part of the light object.
    engine::RenderSettings::SetAmbientLight(Color(0.17f, 0.16f, 0.19f, 1));
    return light;
}

CustomDepthRenderFeature& SceneLook::AddRenderFeatures() {
    auto& depth = GameObject::Create("Render Pipeline").AddComponent<CustomDepthRenderFeature>();
    depth.depthMask = engine::Layers::GetMask("Default");
    depth.SetActive(false);
    return depth;
}

GameObject& SceneLook::AddCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // Width and height weigh equally, so neither alone decides the scale on screens of another
    // shape.
    scaler.SetMatchWidthOrHeight(0.5f);
    canvas.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Camera& SceneLook::AddUiCamera(GameObject& canvas, engine::Camera& main) {
    auto& screen = *canvas.GetComponent<engine::Canvas>();
    screen.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    screen.SetWorldCamera(&main);
    const uint32_t topLayer = 1u << GameLayers::kTopLayer;
    // Clears just this layer's bit and leaves the other layers as they were.
    main.SetCullingMask(main.cullingMask() & ~topLayer);
    GameObject& object = GameObject::Create("UI Camera");
    object.transform().SetParent(&canvas.transform(), false);
    // Set as a world pose after parenting, so the canvas's own placement and scale don't shift the
    // view away from the main camera's.
    object.transform().SetPositionAndRotation(main.transform().position(), main.transform().rotation());
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(main.fieldOfView());
    camera.SetFarClipPlane(main.farClipPlane());
    // Keeps the colours already drawn but clears depth, so nothing in the scene can hide this
    // layer's objects.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetCullingMask(topLayer);
    // A higher depth renders later, which puts this camera's picture over the main one's.
    camera.SetDepth(main.depth() + 1);
    return camera;
}
