/*
 * Registers the light with the scene's RenderSystem while it is enabled; the stored pointer lets
 * disabling undo that registration.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    system_ = &gameObject().scene().System<RenderSystem>();
    system_->Register(*this);
}

void Light::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

} // namespace engine
