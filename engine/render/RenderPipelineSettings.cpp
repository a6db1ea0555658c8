#include "engine/render/RenderPipelineSettings.h"

#include "engine/render/Camera.h"

namespace engine {

RenderPipelineSettings::RenderPipelineSettings() : depth_(~0u, "_CameraDepthTexture") {}

RenderPipelineSettings& RenderPipelineSettings::Current() {
    // Never destroyed: its depth texture must not outlive the render backend at exit.
    static auto* settings = new RenderPipelineSettings;
    return *settings;
}

bool RenderPipelineSettings::RenderCameraDepth(RenderContext& context, const Camera& camera) {
    if (!supportsCameraDepthTexture_) return false;
    depth_.SetLayerMask(camera.cullingMask());
    depth_.Execute(context, camera);
    return true;
}

} // namespace engine
