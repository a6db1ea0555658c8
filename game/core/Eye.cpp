/*
 * Moves the main camera onto the pose and lens of a reference camera, either at once or through
 * five tweens that share one duration and ease. Setup must have found the Camera first; without
 * one, DoCamera still moves the transform and skips the lens.
 */
#include "game/core/Eye.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

using LensGetter = float (engine::Camera::*)() const;
using LensSetter = void (engine::Camera::*)(float);

// Getter and setter come as member pointers, so one helper serves field of view, near plane and
// far plane. The lambdas hold a plain pointer, which does not keep the camera alive.
engine::Tween TweenLensValue(engine::Camera& lens, LensGetter get, LensSetter set, float end, float duration) {
    engine::Camera* camera = &lens;
    return engine::Tweens::To<float>(
        lens, [camera, get] { return (camera->*get)(); }, [camera, set](float value) { (camera->*set)(value); }, end,
        duration);
}

} // namespace

void Eye::Setup() { mainCamera = GetComponent<engine::Camera>(); }

engine::Tween Eye::DoCamera(const engine::Camera& camera, float duration, engine::Ease ease, bool immediately) {
    cameraTweener = {};
    const engine::Transform& reference = camera.transform();
    if (immediately) {
        transform().SetPositionAndRotation(reference.position(), reference.rotation());
        if (engine::Camera* lens = MainCamera()) {
            lens->SetFieldOfView(camera.fieldOfView());
            lens->SetNearClipPlane(camera.nearClipPlane());
            lens->SetFarClipPlane(camera.farClipPlane());
        }
        return {};
    }
    // Only this tween is kept and returned; the rotation and lens tweens run beside it with the
    // same duration.
    cameraTweener = engine::Tweens::Move(transform(), reference.position(), duration).SetEase(ease);
    engine::Tweens::RotateQuaternion(transform(), reference.rotation(), duration).SetEase(ease);
    if (engine::Camera* lens = MainCamera()) {
        using engine::Camera;
        TweenLensValue(*lens, &Camera::fieldOfView, &Camera::SetFieldOfView, camera.fieldOfView(), duration).SetEase(ease);
        TweenLensValue(*lens, &Camera::nearClipPlane, &Camera::SetNearClipPlane, camera.nearClipPlane(), duration)
            .SetEase(ease);
        TweenLensValue(*lens, &Camera::farClipPlane, &Camera::SetFarClipPlane, camera.farClipPlane(), duration)
            .SetEase(ease);
    }
    return cameraTweener;
}
