#pragma once

namespace engine {

class Camera;
class RenderContext;

// Where in a camera's frame a custom pass runs.
enum class RenderPassEvent { BeforeRenderingOpaques, AfterRenderingOpaques, AfterRenderingTransparents };

// A custom step in every camera's frame (a depth pre-pass, an overlay). Added with
// RenderSystem::AddPass for an owner; it must stay alive until it is removed or its owner is
// destroyed, whichever comes first.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    virtual RenderPassEvent renderPassEvent() const = 0;
    virtual void Execute(RenderContext& context, const Camera& camera) = 0;
};

} // namespace engine
