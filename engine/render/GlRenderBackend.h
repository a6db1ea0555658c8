#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// Draws with OpenGL 3.3 core on the context current when it was made. Meshes, textures,
// targets and programs are uploaded or built on first use and refreshed when their version
// moves on. A program that does not build is reported once, with its shader's name, and its
// draws are skipped.
class GlRenderBackend final : public RenderBackend {
public:
    // Null, with the reason, when no current context offers OpenGL 3.3.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error);
    // Frees every GL object it made; the context must still be current.
    ~GlRenderBackend() override;

    const char* name() const override { return "opengl"; }
    bool wantsFrames() const override { return wantsFrames_; }
    // Off, the render system skips its frames (simulations still advance): a headless run that
    // photographs its last frame draws that one alone.
    void SetWantsFrames(bool wants) { wantsFrames_ = wants; }
    const std::string& deviceName() const { return deviceName_; }

    void BeginFrame(int screenWidth, int screenHeight) override;
    void EndFrame() override;
    void SetRenderTarget(const RenderTexture* target) override;
    void Clear(bool color, bool depth, Color clearColor) override;
    void SetView(const ViewUniforms& view) override;
    void Draw(const DrawCommand& command) override;
    bool PrepareShader(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error) override;
    bool ReadPixels(ImageData& out) override;
    void Release(uint64_t resourceId) override;

private:
    GlRenderBackend() = default;

    struct MeshBuffers {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        uint64_t version = 0;
        struct Range {
            size_t first;
            int count;
            bool drawable;
            unsigned mode; // GL primitive
        };
        std::vector<Range> subMeshes;
    };
    struct TextureObject {
        unsigned texture = 0;
        unsigned depthTexture = 0;
        unsigned framebuffer = 0;
        uint64_t version = 0;
    };
    struct ProgramKey {
        uint64_t shader;
        uint64_t shaderVersion;
        int pass;
        uint32_t keywords;
        bool operator==(const ProgramKey&) const = default;
    };
    struct ProgramKeyHash {
        size_t operator()(const ProgramKey& k) const {
            return std::hash<uint64_t>()(k.shader * 0x9E3779B97F4A7C15ull ^ k.shaderVersion * 31 ^ k.pass * 131 ^ k.keywords);
        }
    };
    struct CachedProgram {
        GlProgram program;
        bool failed = false;
    };

    GlProgram* ProgramFor(const Shader& shader, int passIndex, uint32_t keywordMask, std::string* error);
    MeshBuffers* BuffersFor(const Mesh& mesh);
    void UploadMesh(const Mesh& mesh, MeshBuffers& buffers);
    TextureObject& TextureFor(const Texture& texture);
    void BindTexture(int unit, const Texture* texture);
    void ApplyState(const RenderState& state, bool colorWrite);
    void UploadView(GlProgram& program);
    void UploadMaterial(GlProgram& program, const Material& material);

    std::string deviceName_;
    std::unordered_map<uint64_t, MeshBuffers> meshes_;
    std::unordered_map<uint64_t, TextureObject> textures_;
    std::unordered_map<ProgramKey, CachedProgram, ProgramKeyHash> programs_;
    GlProgram depthProgram_;

    ViewUniforms view_;
    uint64_t viewSerial_ = 1;
    const RenderTexture* target_ = nullptr;
    int screenWidth_ = 1, screenHeight_ = 1;
    unsigned boundProgram_ = 0;

    struct AppliedState {
        RenderState state;
        bool colorWrite = true;
        bool valid = false;
    } applied_;
    std::vector<uint32_t> indexScratch_;
    bool wantsFrames_ = true;
};

} // namespace engine
