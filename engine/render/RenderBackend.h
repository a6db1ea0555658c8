#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/ImageData.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Shader;

enum class DrawMode { Shaded, DepthOnly };

// One sub-mesh drawn with one pass of a material.
struct DrawCommand {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    int passIndex = 0;
    Matrix4x4 objectToWorld;
    bool receiveShadows = true;
    DrawMode mode = DrawMode::Shaded;
};

// What every draw of one camera (or of a light's shadow view) shares.
struct ViewUniforms {
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    int targetWidth = 1;
    int targetHeight = 1;
    // Towards the light.
    Vector3 lightDirection{0, 1, 0};
    Color lightColor = Color::black();
    Color ambientColor = Color::black();
    Matrix4x4 shadowMatrix;
    const RenderTexture* shadowMap = nullptr;
    float shadowStrength = 0;
    float time = 0;
    float deltaTime = 0;
};

// The device the render system draws through: the GL backend in windows and screenshot runs,
// the null backend (everything accepted, nothing drawn) headless. One is installed at a time.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The installed backend; the null backend when none is.
    static RenderBackend& Current();
    // nullptr goes back to the null backend. The caller keeps the backend alive while installed.
    static void Install(RenderBackend* backend);

    virtual const char* name() const = 0;
    // Whether the render system should prepare and submit frames at all.
    virtual bool wantsFrames() const = 0;

    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void EndFrame() = 0;
    // nullptr is the screen.
    virtual void SetRenderTarget(const RenderTexture* target) = 0;
    virtual void Clear(bool color, bool depth, Color clearColor) = 0;
    virtual void SetView(const ViewUniforms& view) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    // Builds one variant ahead of its first draw; false, with the reason, when it does not build.
    virtual bool PrepareShader(const Shader& shader, int passIndex, uint32_t keywordMask, std::string& error) = 0;
    // The current target's pixels, rows bottom-up.
    virtual bool ReadPixels(ImageData& out) = 0;
    // Drops the GPU copy of a mesh, texture or shader being destroyed.
    virtual void Release(uint64_t resourceId) = 0;
    // Whether Release may be called from any thread; otherwise only from the installing one.
    virtual bool releasesFromAnyThread() const { return false; }

    // A resource destroyed on any thread: the installed backend drops its copy at once when it
    // can, else when the installing thread next begins a frame.
    static void Released(uint64_t resourceId);

protected:
    // What other threads released since the last call, for BeginFrame to drop.
    static std::vector<uint64_t> TakeReleasedElsewhere();
};

// Installs a backend for a scope, then puts back the one before.
class ScopedRenderBackend {
public:
    explicit ScopedRenderBackend(RenderBackend& backend) : previous_(&RenderBackend::Current()) {
        RenderBackend::Install(&backend);
    }
    ~ScopedRenderBackend() { RenderBackend::Install(previous_); }
    ScopedRenderBackend(const ScopedRenderBackend&) = delete;
    ScopedRenderBackend& operator=(const ScopedRenderBackend&) = delete;

private:
    RenderBackend* previous_;
};

} // namespace engine
