/*
 * Keeps a renderer's material slots, copied on demand, with ownsMaterial_ as a parallel list of
 * which slots hold a private copy, and ties registration with the render system to enabling,
 * disabling and destruction.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() {
    if (system_) system_->Unregister(*this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownsMaterial_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    ownsMaterial_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterial_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // The flag makes the copy happen once: later calls return the same pointer, and setting a
    // shared material clears it, so the next call copies afresh.
    if (!ownsMaterial_[0]) {
        auto own = std::make_shared<Material>(*materials_[0]);
        own->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(own);
        ownsMaterial_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Slots already copied, by material() for instance, keep their copy, and null slots stay
        // null.
        if (ownsMaterial_[i] || !materials_[i]) continue;
        auto own = std::make_shared<Material>(*materials_[i]);
        own->SetName(materials_[i]->name() + " (Instance)");
        materials_[i] = std::move(own);
        ownsMaterial_[i] = true;
    }
    return materials_;
}

void Renderer::OnEnable() { gameObject().scene().System<RenderSystem>().Register(*this); }

void Renderer::OnDisable() {
    // Cleared here so a disabled renderer does not go on reporting itself visible.
    visible_ = false;
    if (system_) system_->Unregister(*this);
}

} // namespace engine
