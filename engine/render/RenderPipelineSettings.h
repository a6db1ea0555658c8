#pragma once

#include <memory>

#include "engine/render/DepthPrepass.h"

namespace engine {

class Camera;
class RenderContext;
class RenderTexture;

// The render pipeline's settings. While `supportsCameraDepthTexture` is on, every camera first
// renders the depth of the opaque objects it sees into the global texture "_CameraDepthTexture";
// off, no camera pays for it.
class RenderPipelineSettings {
public:
    // The active pipeline's settings.
    static RenderPipelineSettings& Current();

    bool supportsCameraDepthTexture() const { return supportsCameraDepthTexture_; }
    void SetSupportsCameraDepthTexture(bool on) { supportsCameraDepthTexture_ = on; }
    // The depth of the last camera drawn while on; null before.
    const std::shared_ptr<RenderTexture>& cameraDepthTexture() const { return depth_.texture(); }

    // The render system's call before a camera's opaques; true when it drew into another target.
    bool RenderCameraDepth(RenderContext& context, const Camera& camera);

private:
    RenderPipelineSettings();

    bool supportsCameraDepthTexture_ = false;
    DepthPrepass depth_;
};

} // namespace engine
