/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices behind that. Matrices are computed from the current transform, lens settings and target
 * size on every call, so nothing needs refreshing after a change. Enabling registers the camera
 * with its scene's RenderSystem, whose list main() searches.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera* Camera::main() {
    if (!Scene::HasCurrent()) return nullptr;
    RenderSystem* system = Scene::Current().FindSystem<RenderSystem>();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras())
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    system_ = &gameObject().scene().System<RenderSystem>();
    system_->Register(*this);
}

void Camera::OnDisable() {
    // Unregisters from the system that OnEnable stored; clearing the pointer makes a repeated call
    // do nothing.
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

int Camera::pixelWidth() const { return targetTexture_ ? targetTexture_->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture_ ? targetTexture_->height() : Screen::height(); }
// The casts avoid integer division, which would turn 1920 by 1080 into 1.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is fixed at one so a scaled object does not distort the view or its depths.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // In perspective w is 0 on the plane through the camera. Behind it w is negative, which
    // mirrors x and y, so check that the returned z is positive before using them.
    float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    // The point on the ray through that viewport point at view depth z.
    Ray ray = ViewportPointToRay(viewportPoint);
    Vector3 forward = transform().forward();
    float along = Vector3::Dot(ray.direction, forward);
    Vector3 nearPoint = ray.origin;
    float nearDepth = Vector3::Dot(nearPoint - transform().position(), forward);
    // Depth runs along forward, not along the ray. With the near plane at 0.3, z 10 and along 0.8,
    // the distance is 9.7 / 0.8 = 12.125.
    float distance = along > 1e-6f ? (viewportPoint.z - nearDepth) / along : 0.0f;
    return nearPoint + ray.direction * distance;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    return {viewportPoint.x * pixelWidth(), viewportPoint.y * pixelHeight(), viewportPoint.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    return {screenPoint.x / pixelWidth(), screenPoint.y / pixelHeight(), screenPoint.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).inverse();
    float x = viewportPoint.x * 2.0f - 1.0f, y = viewportPoint.y * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes in clip space, so the ray starts on the near
    // plane, not at the camera. This also gives orthographic cameras their parallel rays.
    Vector3 nearPoint = inverse.MultiplyPoint({x, y, -1.0f});
    Vector3 farPoint = inverse.MultiplyPoint({x, y, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

} // namespace engine
