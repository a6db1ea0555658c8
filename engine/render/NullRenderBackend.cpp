/*
 * Stands in for a real renderer by counting calls and, when recording, logging draws.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    ++frames_;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // The view, last clear colour and prepared count carry over between frames.
    target_ = nullptr;
    draws_.clear();
    clears_ = 0;
}

void NullRenderBackend::Clear(bool color, bool depth, Color clearColor) {
    ++clears_;
    if (color) lastClearColor_ = clearColor;
}

void NullRenderBackend::Draw(const DrawCommand& command) {
    // Target and matrix are stored per draw, so later SetView or SetRenderTarget calls leave
    // earlier records unchanged.
    if (recordFrames_) draws_.push_back({command, target_, view_.viewProjection});
}

bool NullRenderBackend::PrepareShader(const Shader&, int, uint32_t, std::string&) {
    ++prepared_;
    return true;
}

bool NullRenderBackend::ReadPixels(ImageData& out) {
    out = ImageData();
    out.error = "the null renderer has no pixels";
    return false;
}

} // namespace engine
