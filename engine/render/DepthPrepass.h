#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/IRenderPass.h"

namespace engine {

class RenderTexture;

// Before each camera's opaques, renders the depth of the opaque objects on `layerMask` into a
// texture the size of the camera's target and publishes it as a global shader texture.
class DepthPrepass final : public IRenderPass {
public:
    DepthPrepass(uint32_t layerMask, std::string textureName);

    RenderPassEvent renderPassEvent() const override { return RenderPassEvent::BeforeRenderingOpaques; }
    void Execute(RenderContext& context, const Camera& camera) override;

    uint32_t layerMask() const { return layerMask_; }
    void SetLayerMask(uint32_t mask) { layerMask_ = mask; }
    const std::string& textureName() const { return textureName_; }
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }

private:
    uint32_t layerMask_;
    std::string textureName_;
    std::shared_ptr<RenderTexture> texture_;
};

} // namespace engine
