/*
 * Wraps a depth prepass and keeps itself listed with the render system while that pass exists and
 * the feature is active. Create and SetActive both end in UpdateListing, so either may come first.
 * Once listed, the feature's Execute forwards each camera to AddRenderPasses.
 */
#include "game/core/CustomDepthRenderFeature.h"

#include "engine/render/DepthPrepass.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"

CustomDepthRenderFeature::CustomDepthRenderFeature() { instance_ = this; }

CustomDepthRenderFeature::~CustomDepthRenderFeature() {
    // A feature made later may have taken over the pointer; destroying the older one must not
    // clear it.
    if (instance_ == this) instance_ = nullptr;
}

void CustomDepthRenderFeature::Create() {
    m_DepthTexture = "_CustomCameraDepthTexture";
    m_DepthPrepass = std::make_unique<engine::DepthPrepass>(depthMask, m_DepthTexture);
    UpdateListing();
}

// Create must have run before this, since the pass it makes is used without a null check.
void CustomDepthRenderFeature::AddRenderPasses(engine::RenderContext& renderer, const engine::Camera& renderingData) {
    // The mask may be changed after Create, as in the editor.
    m_DepthPrepass->SetLayerMask(depthMask);
    m_DepthPrepass->Execute(renderer, renderingData);
}

void CustomDepthRenderFeature::SetActive(bool active) {
    m_Active = active;
    UpdateListing();
}

std::shared_ptr<engine::RenderTexture> CustomDepthRenderFeature::depthTexture() const {
    return m_DepthPrepass ? m_DepthPrepass->texture() : nullptr;
}

engine::RenderPassEvent CustomDepthRenderFeature::renderPassEvent() const { return m_DepthPrepass->renderPassEvent(); }

void CustomDepthRenderFeature::UpdateListing() {
    // Requiring the pass here is what lets renderPassEvent dereference it: a feature is not listed
    // before Create.
    if (m_DepthPrepass && m_Active) engine::RenderSystem::AddPass(*this, *this);
    else engine::RenderSystem::RemovePass(*this);
}
