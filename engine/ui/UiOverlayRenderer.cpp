/*
 * Puts the canvases' draw lists on the screen. Render either hands DrawCanvases to the render
 * system as its overlay callback or, without one, runs a frame of its own. DrawCanvases brings the
 * canvases up to date, picks those due in this turn, refills a canvas's mesh and material copies
 * through Rebuild when the lists were batched again, and issues the commands through Draw. A call
 * with a null camera must close each frame, since it draws what is left and resets the marks the
 * next frame relies on.
 */
#include "engine/ui/UiOverlayRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// gl_FragCoord is in the screen's pixels from the bottom left, as UI positions are.
const char* kFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < _ClipRect.x || p.y < _ClipRect.y || p.x > _ClipRect.z || p.y > _ClipRect.w) discard;
    fragColor = texture(_MainTex, v_UV) * v_Color;
}
)";

// Half-extent of the rectangle given to unclipped commands. It is far larger than a screen, so the
// shader's one clip test passes for every pixel and needs no second variant.
constexpr float kNoClip = 1e9f;

const int kMainTex = PropertyId::Of("_MainTex");
const int kClipRect = PropertyId::Of("_ClipRect");

const Material& SourceOf(const UiDrawCommand& command) {
    return command.material ? *command.material : *UiOverlayRenderer::DefaultMaterial();
}

// What a command's material reads besides its own values.
void ApplyCommand(Material& material, const UiDrawCommand& command) {
    material.SetTexture(kMainTex, command.texture);
    const Rect& clip = command.clipRect;
    material.SetVector(kClipRect, command.clipped ? Vector4(clip.xMin(), clip.yMin(), clip.xMax(), clip.yMax())
                                                  : Vector4(-kNoClip, -kNoClip, kNoClip, kNoClip));
}

} // namespace

// Built and registered once, on the first call, and shared from then on.
const std::shared_ptr<Shader>& UiOverlayRenderer::DefaultShader() {
    static const std::shared_ptr<Shader> shader = [] {
        auto made = std::make_shared<Shader>("UI/Default");
        made->AddTexture("_MainTex").AddVector("_ClipRect", {-kNoClip, -kNoClip, kNoClip, kNoClip});
        made->SetRenderQueue(RenderQueue::Overlay);
        RenderState state;
        // Quads that a negative scale mirrors would wind the other way and vanish with culling on.
        // With depth neither tested nor written, draw order alone decides what lies on top.
        state.cull = CullMode::Off;
        state.depthWrite = false;
        state.depthTest = CompareFunction::Always;
        state.blend = BlendMode::Alpha;
        made->AddPass({"UI", BuiltinShaders::UnlitVertexSource(), kFragment, state, -1});
        Shader::Register(made);
        return made;
    }();
    return shader;
}

const std::shared_ptr<Material>& UiOverlayRenderer::DefaultMaterial() {
    static const auto material = std::make_shared<Material>(DefaultShader(), "UI/Default");
    return material;
}

UiOverlayRenderer::~UiOverlayRenderer() {
    if (!Scene::HasCurrent()) return;
    // The callback set in Render captures this object, so it must not outlive it.
    if (auto* renderSystem = Scene::Current().FindSystem<RenderSystem>()) renderSystem->SetOverlay(nullptr);
}

void UiOverlayRenderer::Render() {
    RenderBackend& backend = RenderBackend::Current();
    if (!backend.wantsFrames() || !Scene::Current().FindSystem<UiSystem>()) return;
    // With cameras drawn, the canvases go over them inside the render system's frame; without
    // a render system the screen is the canvases' own.
    if (auto* renderSystem = Scene::Current().FindSystem<RenderSystem>()) {
        // Nothing is drawn yet at this point: the lambda runs later, when the render system calls
        // it with the camera whose turn it is, or null.
        renderSystem->SetOverlay([this](const Camera* turn) { DrawCanvases(turn); });
        return;
    }
    backend.BeginFrame(Screen::width(), Screen::height());
    backend.SetRenderTarget(nullptr);
    backend.Clear(true, true, Color::black());
    DrawCanvases(nullptr);
    backend.EndFrame();
}

namespace {

// A camera-mode canvas belongs to its camera's turn only while that camera draws; otherwise it
// goes over everything like an overlay canvas.
const Camera* TurnOf(const Canvas& canvas, const std::vector<Camera*>& drawing) {
    const Camera* camera = canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
    // The pointer is only compared with the cameras in the list, so a canvas whose camera sits out
    // gets null and waits for the last call.
    return camera && std::find(drawing.begin(), drawing.end(), camera) != drawing.end() ? camera : nullptr;
}

} // namespace

void UiOverlayRenderer::DrawCanvases(const Camera* turn) {
    RenderBackend& backend = RenderBackend::Current();
    UiSystem* ui = Scene::Current().FindSystem<UiSystem>();
    if (!ui) return;
    ui->UpdateCanvases();
    int width = Screen::width(), height = Screen::height();
    backend.SetRenderTarget(nullptr);
    ViewUniforms view;
    // Maps screen pixels straight to clip space: on a screen 800 wide, x = 0 lands at -1, 400 at 0
    // and 800 at 1. The vertices' z of 0 lies midway in the depth range.
    view.projection = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    view.viewProjection = view.projection;
    view.targetWidth = width;
    view.targetHeight = height;
    backend.SetView(view);

    const auto* renderSystem = Scene::Current().FindSystem<RenderSystem>();
    static const std::vector<Camera*> kNoCameras;
    const std::vector<Camera*>& drawing = renderSystem ? renderSystem->cameras() : kNoCameras;
    for (Canvas* canvas : ui->canvases()) {
        CanvasDraw& draw = draws_[canvas];
        // With cameras A and B drawing, A's turn takes only A's canvases and B's only B's; the
        // null call then takes every canvas not yet marked, such as overlay ones.
        if (draw.used || (turn && TurnOf(*canvas, drawing) != turn)) continue;
        draw.used = true;
        // The count belongs to the UI system, not to one canvas, so a new batch refills each
        // canvas's mesh when it is next drawn.
        if (draw.builtAt != ui->batchCount()) {
            Rebuild(canvas->drawList(), draw);
            draw.builtAt = ui->batchCount();
        }
        Draw(canvas->drawList(), draw);
    }
    if (turn) return;
    // The frame's last call: forget canvases that are gone, and start the next frame afresh.
    std::erase_if(draws_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [canvas, draw] : draws_) draw.used = false;
}

// The position, colour and index arrays are members shared by all canvases, kept for their
// capacity and overwritten on each call.
void UiOverlayRenderer::Rebuild(const UiDrawList& list, CanvasDraw& draw) {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    for (const UiVertex& v : list.vertices()) {
        positions_.push_back({v.position.x, v.position.y, 0});
        uvs_.push_back(v.uv);
        colors_.push_back(v.color);
    }
    Mesh& mesh = draw.mesh;
    mesh.Clear();
    mesh.MarkDynamic();
    mesh.SetVertices(positions_, false);
    mesh.SetUVs(0, uvs_);
    mesh.SetColors(colors_);
    const auto& commands = list.commands();
    mesh.SetSubMeshCount(static_cast<int>(commands.size()));
    draw.materials.resize(commands.size());
    draw.sourceSerials.resize(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        const UiDrawCommand& command = commands[i];
        // Each command's slice becomes the sub-mesh of the same number: firstIndex 6 with
        // indexCount 12 copies indices 6 to 17. They already count from the start of the whole
        // vertex array, so they need no shift.
        indices_.assign(list.indices().begin() + command.firstIndex,
                        list.indices().begin() + command.firstIndex + command.indexCount);
        mesh.SetTriangles(indices_, static_cast<int>(i), false);
        const Material& source = SourceOf(command);
        // A copy is kept while the command in this slot still has the same source. Texture and
        // clip can differ even then, so they are applied below in either case.
        if (!draw.materials[i] || draw.sourceSerials[i] != source.serial()) {
            draw.materials[i] = std::make_shared<Material>(source);
            draw.sourceSerials[i] = source.serial();
        }
        ApplyCommand(*draw.materials[i], command);
    }
}

void UiOverlayRenderer::Draw(const UiDrawList& list, CanvasDraw& draw) {
    RenderBackend& backend = RenderBackend::Current();
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size() && i < draw.materials.size(); ++i) {
        Material& material = *draw.materials[i];
        // A graphic's own material may have changed since; the clip and texture stay ours.
        if (commands[i].material) {
            // Runs on each draw, since changing a material's values need not cause a new batch.
            // The copy also overwrites the texture and clip, hence the second step.
            material.CopyPropertiesFromMaterial(*commands[i].material);
            ApplyCommand(material, commands[i]);
        }
        DrawCommand command;
        command.mesh = &draw.mesh;
        command.subMesh = static_cast<int>(i);
        command.material = &material;
        command.receiveShadows = false;
        backend.Draw(command);
    }
}

} // namespace engine
