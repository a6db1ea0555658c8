/*
 * Hangs a switched-off camera under a step's transform, posed relative to the egg's centre, so the
 * framing stays the same wherever the egg stands.
 */
#include "content/phases/PhaseViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {
constexpr engine::Vector3 kViewOffset{0, 0.6f, -4.5f};
constexpr engine::Vector3 kViewTarget{0, -0.05f, 0};
constexpr float kViewFieldOfView = 40;
} // namespace

engine::Camera& PhaseViewTemplate::Add(engine::Transform& phase, engine::Vector3 eggCentre) {
    engine::GameObject& object = engine::GameObject::Create("PhaseView");
    object.transform().SetParent(&phase, false);
    object.transform().SetLocalPosition(eggCentre + kViewOffset);
    // LookAt takes a world point, so the target is converted from the step's space. An egg at (0,
    // 0.86, 0) puts the camera at (0, 1.46, -4.5), aimed at (0, 0.81, 0).
    object.transform().LookAt(phase.TransformPoint(eggCentre + kViewTarget));
    auto& camera = object.AddComponent<engine::Camera>();
    // Only its pose and lens are read.
    camera.SetEnabled(false);
    camera.SetFieldOfView(kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}
