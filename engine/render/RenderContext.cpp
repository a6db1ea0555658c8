/*
 * Forwards a custom pass's calls to the installed backend and the render system; a null target
 * becomes the camera's own, which for the screen is null too.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void RenderContext::SetRenderTarget(const RenderTexture* target) {
    RenderBackend::Current().SetRenderTarget(target ? target : cameraTarget_);
}

void RenderContext::Clear(bool color, bool depth, Color clearColor) {
    RenderBackend::Current().Clear(color, depth, clearColor);
}

void RenderContext::DrawRenderers(uint32_t layerMask, RenderQueueRange queues, DrawMode mode) {
    system_.DrawVisible(layerMask, queues, mode);
}

} // namespace engine
