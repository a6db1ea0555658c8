#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class RenderSystem;
class RenderTexture;

// A range of render queues, both ends included.
struct RenderQueueRange {
    int lower;
    int upper;

    static constexpr RenderQueueRange opaque() { return {0, 2500}; }
    static constexpr RenderQueueRange transparent() { return {2501, 5000}; }
    static constexpr RenderQueueRange all() { return {0, 5000}; }
    bool Contains(int queue) const { return queue >= lower && queue <= upper; }
};

// What a custom pass may do inside one camera's frame. Targets it sets are undone when the
// pass returns.
class RenderContext {
public:
    RenderContext(RenderSystem& system, const Camera& camera, const ViewUniforms& view, const RenderTexture* cameraTarget)
        : system_(system), camera_(camera), view_(view), cameraTarget_(cameraTarget) {}

    const Camera& camera() const { return camera_; }
    const ViewUniforms& view() const { return view_; }
    // The size of the camera's own target.
    int targetWidth() const { return view_.targetWidth; }
    int targetHeight() const { return view_.targetHeight; }

    // nullptr goes back to the camera's own target.
    void SetRenderTarget(const RenderTexture* target);
    void Clear(bool color, bool depth, Color clearColor = Color::clear());
    // Draws what the camera sees on the layers of `layerMask` within `queues`, sorted as the
    // camera sorts them; depth-only draws write depth alone.
    void DrawRenderers(uint32_t layerMask, RenderQueueRange queues, DrawMode mode);

    const RenderTexture* cameraTarget() const { return cameraTarget_; }

private:
    RenderSystem& system_;
    const Camera& camera_;
    const ViewUniforms& view_;
    const RenderTexture* cameraTarget_;
};

} // namespace engine
