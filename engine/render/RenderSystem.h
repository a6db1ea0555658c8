#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/IRenderPass.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Light;
class Object;
class RenderTexture;

// Draws the scene's cameras in ascending depth at the frame's render point. Per camera: the
// main light's shadow map, passes before opaques, opaque draws (by queue, then grouped by
// shader and material, nearer first), passes after opaques, transparent draws (by queue and
// sorting order, farther first), passes after transparents. Renderers whose layer is not in
// the camera's culling mask, or whose bounds lie outside its view, are skipped.
// Simulated renderers (particles, trails) advance every frame, also when nothing is drawn.
class RenderSystem final : public EngineSystem {
public:
    int order() const override { return 1000; }
    void Render() override;

    // Draws every camera through the installed backend; Render() calls it whenever the backend
    // asks for frames.
    void RenderCameras();

    // Passes run for every camera of every scene until removed or until their owner is
    // destroyed, whichever comes first; a pass added twice runs once.
    static void AddPass(IRenderPass& pass, const Object& owner);
    static void RemovePass(IRenderPass& pass);

    // Drawn on the screen after each camera's turn, with that camera, and then over every
    // camera, with null, before the frame ends (the UI canvases: those of a camera are drawn in
    // its turn, so a later camera draws over them).
    void SetOverlay(std::function<void(const Camera*)> drawOverlay) { overlay_ = std::move(drawOverlay); }

    // Active and enabled ones, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The first enabled light, or null.
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

    struct FrameStats {
        int cameras = 0;
        int visibleRenderers = 0;
        int drawCalls = 0;
        int shadowCasters = 0;
    };
    const FrameStats& lastFrameStats() const { return stats_; }

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);

    // For custom passes: draws the current camera's visible renderers.
    void DrawVisible(uint32_t layerMask, RenderQueueRange queues, DrawMode mode);

private:
    struct Candidate {
        Renderer* renderer;
        Renderer::Geometry geometry;
        Bounds bounds;
        float depth;
        uint32_t layerBit;
        bool inView;
    };
    struct DrawItem {
        uint64_t key;
        float depth;
        uint32_t sequence;
        uint32_t candidate;
        int subMesh;
        int passIndex;
        const Material* material;
    };

    void Simulate(float deltaTime);
    ViewUniforms MakeView(const Camera& camera) const;
    void CollectCandidates(const Camera& camera, const ViewUniforms& view);
    void RenderCamera(Camera& camera);
    void RenderShadows(const Camera& camera, ViewUniforms& view);
    void RunPasses(RenderPassEvent event, RenderContext& context, const Camera& camera);
    void CollectDraws(uint32_t layerMask, RenderQueueRange queues, DrawMode mode, bool casters);
    void SubmitDraws(DrawMode mode);

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;

    std::vector<Camera*> cameraOrder_;
    std::vector<Candidate> candidates_;
    std::vector<DrawItem> draws_;
    std::shared_ptr<RenderTexture> shadowMap_;
    FrameStats stats_;
    std::function<void(const Camera*)> overlay_;
};

} // namespace engine
