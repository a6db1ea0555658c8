/*
 * Draws opaque depth into a texture that is kept between calls and replaced only when the camera
 * target's size changes.
 */
#include "engine/render/DepthPrepass.h"

#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

DepthPrepass::DepthPrepass(uint32_t layerMask, std::string textureName)
    : layerMask_(layerMask), textureName_(std::move(textureName)) {}

void DepthPrepass::Execute(RenderContext& context, const Camera&) {
    if (!texture_ || texture_->width() != context.targetWidth() || texture_->height() != context.targetHeight())
        texture_ = std::make_shared<RenderTexture>(context.targetWidth(), context.targetHeight(), 24, false, textureName_);
    context.SetRenderTarget(texture_.get());
    context.Clear(false, true);
    context.DrawRenderers(layerMask_, RenderQueueRange::opaque(), DrawMode::DepthOnly);
    // Published on every call, after the drawing, so the global name follows the texture when a
    // resize has replaced it.
    Shader::SetGlobalTexture(textureName_, texture_);
}

} // namespace engine
