/*
 * Builds the phase object and hangs the disabled reference camera on it, wiring the camera into
 * the component so that Play finds a pose to move to.
 */
#include "content/phases/EggsStandInPhaseTemplate.h"

#include "content/phases/EggsStandInPhase.h"
#include "content/templates/EggTemplate.h"
#include "engine/render/Camera.h"

namespace {

// A little above the egg, close enough that one egg fills most of the portrait width.
constexpr engine::Vector3 kViewPosition{0, 1.35f, -3.6f};
constexpr float kViewFieldOfView = 36;

engine::Camera& AddReferenceCamera(engine::Transform& phase) {
    engine::GameObject& object = engine::GameObject::Create("ReferenceCamera");
    object.transform().SetParent(&phase, false);
    object.transform().SetLocalPosition(kViewPosition);
    // Aims at half the egg's height, so the middle of the egg and not its foot falls in the centre
    // of the view.
    object.transform().LookAt({0, EggTemplate::kHeight / 2, 0});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    camera.SetFieldOfView(kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}

} // namespace

engine::GameObject& EggsStandInPhaseTemplate::Build() {
    engine::GameObject& phase = engine::GameObject::Create("EggsStandInPhase");
    auto& standIn = phase.AddComponent<EggsStandInPhase>();
    // The camera is a child of the phase, so it goes when the phase is destroyed and the reference
    // needs no separate clean-up.
    standIn.referenceCamera = &AddReferenceCamera(phase.transform());
    return phase;
}
