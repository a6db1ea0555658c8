#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Accepts every call and draws nothing. By default it asks for no frames, so headless runs
// skip the cameras entirely; made with recordFrames it asks for them and keeps what it was
// given, for tests.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(bool recordFrames = false) : recordFrames_(recordFrames) {}

    const char* name() const override { return "null"; }
    bool wantsFrames() const override { return recordFrames_; }

    void BeginFrame(int screenWidth, int screenHeight) override;
    void EndFrame() override {}
    void SetRenderTarget(const RenderTexture* target) override { target_ = target; }
    void Clear(bool color, bool depth, Color clearColor) override;
    void SetView(const ViewUniforms& view) override { view_ = view; }
    void Draw(const DrawCommand& command) override;
    bool PrepareShader(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error) override;
    bool ReadPixels(ImageData& out) override;
    void Release(uint64_t resourceId) override { ++released_; }
    bool releasesFromAnyThread() const override { return true; }

    // A draw as it was submitted, with the target and view it went to.
    struct RecordedDraw {
        DrawCommand command;
        const RenderTexture* target;
        Matrix4x4 viewProjection;
    };
    long long frames() const { return frames_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // The draws and clears of the last frame.
    const std::vector<RecordedDraw>& draws() const { return draws_; }
    int clears() const { return clears_; }
    Color lastClearColor() const { return lastClearColor_; }
    const ViewUniforms& lastView() const { return view_; }
    long long preparedVariants() const { return prepared_; }
    long long released() const { return released_; }

private:
    bool recordFrames_;
    long long frames_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    const RenderTexture* target_ = nullptr;
    ViewUniforms view_;
    std::vector<RecordedDraw> draws_;
    int clears_ = 0;
    Color lastClearColor_;
    long long prepared_ = 0;
    std::atomic<long long> released_ = 0;
};

} // namespace engine
