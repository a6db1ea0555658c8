#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/IRenderPass.h"

namespace engine {
class Camera;
class DepthPrepass;
class RenderContext;
class RenderTexture;
} // namespace engine

// The render pipeline's extra depth pass: while active, every camera first renders the depth of
// the opaque objects on `depthMask` into the global texture "_CustomCameraDepthTexture", at the
// size of the camera's target. Only shaders read the texture.
class CustomDepthRenderFeature : public engine::Component, private engine::IRenderPass {
public:
    CustomDepthRenderFeature();
    ~CustomDepthRenderFeature() override;

    uint32_t depthMask = 0;

    // The feature made last, or null once it is gone.
    static CustomDepthRenderFeature* Instance() { return instance_; }

    // Makes the depth-only pass and names its target; the pipeline calls it when the feature is
    // set up (its object's creation).
    void Create();
    // One camera's frame: the pass at that camera's target size.
    void AddRenderPasses(engine::RenderContext& renderer, const engine::Camera& renderingData);
    void Snapshot() { SetActive(true); }

    bool isActive() const { return m_Active; }
    void SetActive(bool active);

    // The texture of the last frame drawn while active, or null.
    std::shared_ptr<engine::RenderTexture> depthTexture() const;

protected:
    void OnCreate() override { Create(); }

private:
    engine::RenderPassEvent renderPassEvent() const override;
    void Execute(engine::RenderContext& context, const engine::Camera& camera) override {
        AddRenderPasses(context, camera);
    }
    // Listed with the render system while created and active; it leaves the list by itself
    // when the feature is destroyed.
    void UpdateListing();

    std::unique_ptr<engine::DepthPrepass> m_DepthPrepass;
    // The target's handle: the name shaders read it by.
    std::string m_DepthTexture;
    bool m_Active = true;

    static inline CustomDepthRenderFeature* instance_ = nullptr;
};
