/*
 * Render lets the renderers simulate and then, if the backend wants frames, draws the cameras in
 * order of depth. For each camera it gathers candidates_, draws the shadow map, then draws opaques
 * and transparents with the custom passes around them. candidates_ and draws_ are shared working
 * lists: CollectCandidates must have run for the camera before CollectDraws, and each CollectDraws
 * replaces the list that SubmitDraws sends. The list of custom passes is static, so it is shared
 * by all render systems.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A custom pass and the object it belongs to. A removed pass is only marked, since the list
// may be being walked; marked and orphaned entries are dropped when it is not.
struct PassEntry {
    // Null once RemovePass has marked the entry.
    IRenderPass* pass;
    // Shared, so that `alive` can still be read after the object itself is gone.
    std::shared_ptr<ObjectLifetime> owner;

    bool listed() const { return pass && owner->alive; }
};

std::vector<PassEntry>& Passes() {
    static std::vector<PassEntry> passes;
    return passes;
}

// How many walks of the pass list are under way (a pass may render a camera of its own).
int passWalks = 0;

void DropUnlistedPasses() {
    // Erasing during a walk would shift later entries down under RunPasses' index, and a pass
    // would be skipped.
    if (passWalks == 0) std::erase_if(Passes(), [](const PassEntry& e) { return !e.listed(); });
}

bool IsTransparent(int queue) { return queue > RenderQueue::GeometryLast; }

// The queue takes the top 16 bits and so outranks the rest of a key. Without the clamp, a queue of
// -1 would turn into 0xFFFF and sort last instead of first.
uint64_t QueueBits(int queue) { return static_cast<uint64_t>(std::clamp(queue, 0, 0xFFFF)) << 48; }

// Groups opaque draws by pass, shader and material so that state changes are few.
uint64_t OpaqueKey(int queue, int passIndex, const Material& material) {
    // The fields from the top are queue (16 bits), pass (4), shader (20) and material (24); the
    // masks keep one from spilling into the next. Ids that agree in their low bits only cost extra
    // state changes, since the key is used for sorting alone.
    uint64_t shaderBits = material.shader()->resourceId() & 0xFFFFF;
    uint64_t materialBits = material.serial() & 0xFFFFFF;
    return QueueBits(queue) | (static_cast<uint64_t>(passIndex & 0xF) << 44) | (shaderBits << 24) | materialBits;
}

uint64_t TransparentKey(int queue, int sortingOrder) {
    // The offset puts negative orders before positive ones: -1 becomes 0x7FFF, 0 becomes 0x8000.
    // The low 32 bits stay zero, so draws of equal order are left to the depth comparison.
    return QueueBits(queue) | (static_cast<uint64_t>(std::clamp(sortingOrder + 0x8000, 0, 0xFFFF)) << 32);
}

} // namespace

void RenderSystem::AddPass(IRenderPass& pass, const Object& owner) {
    DropUnlistedPasses();
    auto& passes = Passes();
    // An orphaned entry may name a freed pass whose address this one now has.
    bool listed = std::ranges::any_of(passes, [&](const PassEntry& e) { return e.listed() && e.pass == &pass; });
    // Adding a pass that is still listed changes nothing, and it keeps its first owner.
    if (!listed) passes.push_back({&pass, owner.lifetime()});
}

void RenderSystem::RemovePass(IRenderPass& pass) {
    for (PassEntry& entry : Passes())
        if (entry.pass == &pass) entry.pass = nullptr;
    DropUnlistedPasses();
}

void RenderSystem::Register(Renderer& renderer) {
    if (renderer.system_ == this) return;
    renderer.system_ = this;
    // The renderer remembers its own index, so that Unregister needs no search.
    renderer.systemIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    if (renderer.system_ != this) return;
    size_t index = static_cast<size_t>(renderer.systemIndex_);
    // The last renderer fills the gap: taking out index 1 of 4 moves the one at 3 to 1. When the
    // renderer is itself the last, it is assigned to its own place, so its index may be reset to
    // -1 only after this.
    renderers_[index] = renderers_.back();
    renderers_[index]->systemIndex_ = static_cast<int>(index);
    renderers_.pop_back();
    renderer.system_ = nullptr;
    renderer.systemIndex_ = -1;
}

void RenderSystem::Register(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

// Erasing keeps the others in order, which decides between cameras of equal depth.
void RenderSystem::Unregister(Camera& camera) { std::erase(cameras_, &camera); }

void RenderSystem::Register(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end()) lights_.push_back(&light);
}

void RenderSystem::Unregister(Light& light) { std::erase(lights_, &light); }

void RenderSystem::Render() {
    Simulate(Time::deltaTime());
    // Simulation above runs even when the backend wants no frames, so headless runs advance too.
    if (RenderBackend::Current().wantsFrames()) RenderCameras();
}

void RenderSystem::Simulate(float deltaTime) {
    // By index: a simulation may switch renderers on or off.
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->Simulate(deltaTime);
}

void RenderSystem::RenderCameras() {
    RenderBackend& backend = RenderBackend::Current();
    stats_ = {};
    // Cleared once a frame rather than once a camera, so a renderer counts as visible if at least
    // one camera drew it.
    for (Renderer* renderer : renderers_) renderer->visible_ = false;
    backend.BeginFrame(Screen::width(), Screen::height());
    // The copy is what gets sorted; cameras_ keeps its order of registration.
    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    // Insertion sort: stable, and there are only a few cameras.
    for (size_t i = 1; i < cameraOrder_.size(); ++i)
        for (size_t j = i; j > 0 && cameraOrder_[j]->depth() < cameraOrder_[j - 1]->depth(); --j)
            std::swap(cameraOrder_[j], cameraOrder_[j - 1]);
    // The other clears belong to cameras, so with none the screen would not be cleared.
    if (cameraOrder_.empty()) {
        backend.SetRenderTarget(nullptr);
        backend.Clear(true, true, Color::black());
    }
    for (Camera* camera : cameraOrder_) {
        RenderCamera(*camera);
        if (overlay_) overlay_(camera);
    }
    // The last camera may have drawn to a texture; the overlay call with null is for the screen
    // itself.
    backend.SetRenderTarget(nullptr);
    if (overlay_) overlay_(nullptr);
    backend.EndFrame();
}

ViewUniforms RenderSystem::MakeView(const Camera& camera) const {
    ViewUniforms view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = camera.transform().position();
    view.targetWidth = camera.pixelWidth();
    view.targetHeight = camera.pixelHeight();
    if (Light* light = mainLight()) {
        // The light shines along its forward axis, while the uniform points back towards it.
        // Without a light, the defaults of ViewUniforms stay: a black light from above.
        view.lightDirection = -light->transform().forward();
        Color lit = light->color() * light->intensity();
        // Intensity should scale the colour only, so alpha is put back to 1.
        view.lightColor = Color(lit.r, lit.g, lit.b, 1);
    }
    view.ambientColor = RenderSettings::ambientLight();
    view.time = Time::time();
    view.deltaTime = Time::deltaTime();
    return view;
}

void RenderSystem::CollectCandidates(const Camera& camera, const ViewUniforms& view) {
    candidates_.clear();
    Frustum frustum(view.viewProjection);
    Vector3 forward = camera.transform().forward();
    Light* light = mainLight();
    bool shadows = light && light->shadows() != LightShadows::None;
    for (Renderer* renderer : renderers_) {
        if (renderer->forceRenderingOff()) continue;
        // The mask keeps the shift below 32, where it would be undefined; layer 3 gives 0x8.
        uint32_t layerBit = 1u << (renderer->gameObject().layer() & 31);
        if (!(camera.cullingMask() & layerBit)) continue;
        Bounds bounds = renderer->bounds();
        bool inView = frustum.Intersects(bounds);
        // A caster outside the view can still throw a shadow into it, so it is kept with inView
        // false, and the camera's own draws pass over it.
        bool caster = shadows && renderer->shadowCastingMode() != ShadowCastingMode::Off;
        if (!inView && !caster) continue;
        Renderer::Geometry geometry;
        if (!renderer->PrepareGeometry(camera, geometry)) continue;
        // Distance along the viewing direction, not in a straight line: an object 10 ahead and 5
        // to the side has depth 10.
        float depth = Vector3::Dot(bounds.center - view.cameraPosition, forward);
        candidates_.push_back({renderer, geometry, bounds, depth, layerBit, inView});
        if (inView) ++stats_.visibleRenderers;
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    RenderBackend& backend = RenderBackend::Current();
    ViewUniforms view = MakeView(camera);
    CollectCandidates(camera, view);
    // Must come before SetView: it fills in the shadow fields of `view`, and it leaves the backend
    // set to the shadow map and the light's view.
    RenderShadows(camera, view);

    const RenderTexture* target = camera.targetTexture().get();
    backend.SetRenderTarget(target);
    backend.SetView(view);
    switch (camera.clearFlags()) {
    case CameraClearFlags::SolidColor: backend.Clear(true, true, camera.backgroundColor()); break;
    // Keeps the colour already in the target, so this camera draws on top of earlier ones.
    case CameraClearFlags::Depth: backend.Clear(false, true, Color::clear()); break;
    case CameraClearFlags::Nothing: break;
    }

    RenderContext context(*this, camera, view, target);
    // The depth pass draws to another target, so the camera's own target and view are set again
    // before anything else is drawn.
    if (RenderPipelineSettings::Current().RenderCameraDepth(context, camera)) {
        backend.SetRenderTarget(target);
        backend.SetView(view);
    }
    RunPasses(RenderPassEvent::BeforeRenderingOpaques, context, camera);
    DrawVisible(camera.cullingMask(), RenderQueueRange::opaque(), DrawMode::Shaded);
    RunPasses(RenderPassEvent::AfterRenderingOpaques, context, camera);
    DrawVisible(camera.cullingMask(), RenderQueueRange::transparent(), DrawMode::Shaded);
    RunPasses(RenderPassEvent::AfterRenderingTransparents, context, camera);
    ++stats_.cameras;
}

void RenderSystem::RunPasses(RenderPassEvent event, RenderContext& context, const Camera& camera) {
    RenderBackend& backend = RenderBackend::Current();
    DropUnlistedPasses();
    auto& passes = Passes();
    ++passWalks;
    // By index: a pass may add passes as it runs.
    for (size_t i = 0; i < passes.size(); ++i) {
        // The entry is looked up afresh each time, as an added pass may have moved the vector's
        // storage. A pass added during the walk for this same event still runs in it, and one
        // removed is skipped.
        if (!passes[i].listed() || passes[i].pass->renderPassEvent() != event) continue;
        passes[i].pass->Execute(context, camera);
        // Done after each pass, so that the next one and the camera's own draws start from the
        // camera's target and view.
        backend.SetRenderTarget(context.cameraTarget());
        backend.SetView(context.view());
    }
    --passWalks;
}

void RenderSystem::RenderShadows(const Camera& camera, ViewUniforms& view) {
    Light* light = mainLight();
    // Returning early leaves shadowMap null and shadowStrength 0 in `view`.
    if (!light || light->shadows() == LightShadows::None) return;
    // An orthographic view along the light around the casters: a caster's shadow falls inside
    // its own footprint, and receivers beyond the far plane still compare as behind.
    Matrix4x4 lightView = Matrix4x4::Rotate(Quaternion::Inverse(light->transform().rotation()));
    // The first caster sets the box; growing a default one would also take in whatever that box
    // covers.
    bool any = false;
    Bounds box;
    for (const Candidate& candidate : candidates_) {
        if (candidate.renderer->shadowCastingMode() == ShadowCastingMode::Off) continue;
        Bounds inLight = candidate.bounds.Transformed(lightView);
        if (!any) box = inLight;
        else box.Encapsulate(inLight);
        any = true;
        ++stats_.shadowCasters;
    }
    if (!any) return;
    // The margin also gives flat casters a range: a box with no depth along the light becomes 1
    // unit deep, where Ortho would otherwise divide by zero.
    Vector3 lo = box.min() - Vector3(0.05f, 0.05f, 0.5f), hi = box.max() + Vector3(0.05f, 0.05f, 0.5f);
    ViewUniforms shadowView = view;
    shadowView.view = lightView;
    shadowView.projection = Matrix4x4::Ortho(lo.x, hi.x, lo.y, hi.y, lo.z, hi.z);
    shadowView.viewProjection = shadowView.projection * lightView;
    // Clamped before it is compared with the map's width. A setting of 5000 gives 4096 and matches
    // the existing map; comparing the raw setting would create a new map for each camera.
    int resolution = std::clamp(light->shadowResolution(), 64, 4096);
    if (!shadowMap_ || shadowMap_->width() != resolution)
        shadowMap_ = std::make_shared<RenderTexture>(resolution, resolution, 24, false, "shadow map");

    RenderBackend& backend = RenderBackend::Current();
    backend.SetRenderTarget(shadowMap_.get());
    backend.SetView(shadowView);
    backend.Clear(false, true, Color::clear());
    CollectDraws(camera.cullingMask(), RenderQueueRange::opaque(), DrawMode::DepthOnly, true);
    SubmitDraws(DrawMode::DepthOnly);

    // Scales first, then shifts, taking clip coordinates from -1..1 to the 0..1 of a texture: -1
    // becomes 0, 0 becomes 0.5 and 1 stays 1.
    Matrix4x4 toTexture = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    view.shadowMatrix = toTexture * shadowView.viewProjection;
    view.shadowMap = shadowMap_.get();
    view.shadowStrength = light->shadowStrength();
}

// Works on the candidates of the camera being rendered, so it is meaningful only once
// CollectCandidates has run for that camera.
void RenderSystem::DrawVisible(uint32_t layerMask, RenderQueueRange queues, DrawMode mode) {
    CollectDraws(layerMask, queues, mode, false);
    SubmitDraws(mode);
}

void RenderSystem::CollectDraws(uint32_t layerMask, RenderQueueRange queues, DrawMode mode, bool casters) {
    draws_.clear();
    uint32_t sequence = 0;
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate& candidate = candidates_[i];
        Renderer& renderer = *candidate.renderer;
        if (!(layerMask & candidate.layerBit)) continue;
        // The shadow map takes casters in or out of view; other draws take what is in view,
        // whether it casts or not.
        if (casters ? renderer.shadowCastingMode() == ShadowCastingMode::Off : !candidate.inView) continue;
        if (!casters && mode == DrawMode::Shaded && renderer.shadowCastingMode() == ShadowCastingMode::ShadowsOnly)
            continue;
        const auto& materials = renderer.sharedMaterials();
        // Sub-meshes and materials pair up by index and the surplus of either is ignored: 3
        // sub-meshes with 2 materials give 2 draws.
        int count = std::min(candidate.geometry.mesh->subMeshCount(), static_cast<int>(materials.size()));
        for (int subMesh = 0; subMesh < count; ++subMesh) {
            const Material* material = materials[subMesh].get();
            if (!material || !material->shader()) continue;
            int queue = material->renderQueue();
            if (!queues.Contains(queue)) continue;
            // Depth needs one draw per sub-mesh, always with pass 0, and leaves out transparents
            // even when `queues` includes them.
            if (mode != DrawMode::Shaded) {
                if (IsTransparent(queue)) continue;
                draws_.push_back({OpaqueKey(queue, 0, *material), candidate.depth, sequence++, static_cast<uint32_t>(i),
                                  subMesh, 0, material});
                continue;
            }
            material->Resolve();
            const auto& passes = material->shader()->passes();
            for (int pass = 0; pass < static_cast<int>(passes.size()); ++pass) {
                // A negative enabledBy means the pass always runs; otherwise it is the id of a
                // property that must be above 0.
                if (passes[pass].enabledBy >= 0 && material->GetFloat(passes[pass].enabledBy) <= 0) continue;
                bool transparent = IsTransparent(queue);
                uint64_t key = transparent ? TransparentKey(queue, renderer.sortingOrder()) : OpaqueKey(queue, pass, *material);
                // Negated so that far transparents come first and blend correctly: depths 10 and 3
                // sort as -10 and -3. Opaques with equal keys go near to far, which lets the depth
                // test reject hidden pixels.
                float depth = transparent ? -candidate.depth : candidate.depth;
                draws_.push_back({key, depth, sequence++, static_cast<uint32_t>(i), subMesh, pass, material});
            }
        }
    }
    // std::sort does not keep equal items in order, so the sequence number settles ties. It also
    // keeps the passes of one transparent sub-mesh in order, as their keys and depths are equal.
    std::sort(draws_.begin(), draws_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.sequence < b.sequence;
    });
}

void RenderSystem::SubmitDraws(DrawMode mode) {
    RenderBackend& backend = RenderBackend::Current();
    DrawCommand command;
    command.mode = mode;
    for (const DrawItem& item : draws_) {
        // Items hold an index into candidates_, so that list must not be rebuilt between
        // CollectDraws and this loop.
        Candidate& candidate = candidates_[item.candidate];
        command.mesh = candidate.geometry.mesh;
        command.subMesh = item.subMesh;
        command.material = item.material;
        command.passIndex = item.passIndex;
        command.objectToWorld = candidate.geometry.localToWorld;
        command.receiveShadows = candidate.renderer->receiveShadows();
        backend.Draw(command);
        ++stats_.drawCalls;
        // Depth-only draws do not count: a renderer that only casts a shadow into the view stays
        // invisible.
        if (mode == DrawMode::Shaded) candidate.renderer->visible_ = true;
    }
}

} // namespace engine
