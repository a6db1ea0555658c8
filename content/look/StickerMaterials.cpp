/*
 * Builds the sticker shaders and hands out materials made from them. Each shader joins the shared
 * GLSL in kStickerColor, which picks the frame and adds glitter and outlines, to a short body that
 * decides how the result meets the scene: a plain preview, a lit copy on the toy or a tray picture
 * that can lift. AddStickerProperties declares what the shared GLSL reads, so a new uniform there
 * needs an entry in it too. Shaders are made once, on first use, then registered and shared, while
 * each call for a material makes a new one.
 */
#include "content/look/StickerMaterials.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

using engine::Color;

namespace {

// The names are Sticker's shader contract; the game's tests hold these shaders to it.
const char* kMainTex = "_MainTex";
const char* kBaseMap = "_BaseMap";
const char* kOuterColor = "_OuterOutlineColor";
constexpr Color kEpicEdge{1.0f, 0.9f, 0.55f, 1};

// The picture of the current frame with its outlines and glitter; `sticker_Tex` names the
// sampler the shader reads the picture from.
const char* kStickerColor = R"(
const float sticker_Tau = 6.2831853;

vec2 sticker_Cells() { return vec2(max(floor(_ColumnsX), 1.0), max(floor(_RowsY), 1.0)); }

// Bottom-left corner of the current frame in the sheet; frames run along the top row first.
vec2 sticker_FrameOrigin(vec2 cells) {
    float frame = mod(floor(engine_Time.x * max(_Speed, 0.0)), cells.x * cells.y);
    float column = mod(frame, cells.x);
    float row = floor(frame / cells.x);
    return vec2(column, cells.y - 1.0 - row) / cells;
}

// Outside its frame the picture is clear, so outlines never pick up the next frame.
vec4 sticker_Read(vec2 local, vec2 cells, vec2 origin) {
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0)))) return vec4(0.0);
    return texture(sticker_Tex, origin + local / cells);
}

float sticker_AlphaRing(vec2 local, float radius, vec2 cells, vec2 origin, bool widest) {
    float alpha = widest ? 0.0 : 1.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * sticker_Tau / 12.0;
        float a = sticker_Read(local + vec2(cos(angle), sin(angle)) * radius, cells, origin).a;
        alpha = widest ? max(alpha, a) : min(alpha, a);
    }
    return alpha;
}

float sticker_Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Twinkling flecks in a band just inside the edge of the distance field (past its ink line).
float sticker_Glitter(vec2 local) {
    if (_GlitteryOutlineSettings.x <= 0.0) return 0.0;
    float inside = texture(_SDFMap, clamp(local, 0.0, 1.0)).r - 0.5;
    float width = 0.2 + max(_GlitteryOutlineSettings.y, 0.0);
    float band = smoothstep(0.08, 0.12, inside) * (1.0 - smoothstep(0.1 + width * 0.6, 0.1 + width, inside));
    vec2 fleck = floor(local * 40.0);
    float phase = sticker_Hash(fleck) * sticker_Tau;
    float speed = 3.0 + max(_GlitteryOutlineSettings.z, 0.0) + sticker_Hash(fleck + 7.0) * 4.0;
    float twinkle = pow(0.5 + 0.5 * sin(engine_Time.x * speed + phase), 4.0) * step(0.45, sticker_Hash(fleck + 3.0));
    return clamp(_GlitteryOutlineSettings.x * band * (0.3 + 1.5 * twinkle), 0.0, 1.0);
}

vec4 sticker_Color(vec2 uv, float extraOutline) {
    vec2 cells = sticker_Cells();
    vec2 origin = sticker_FrameOrigin(cells);
    vec2 local = (uv - 0.5) / max(_TextureScale, 0.001) + 0.5;
    vec4 color = sticker_Read(local, cells, origin);

    if (_InnerOutlineSettings.x > 0.0 && _InnerOutlineSettings.y > 0.0 && color.a > 0.0) {
        float edge = 1.0 - sticker_AlphaRing(local, _InnerOutlineSettings.y, cells, origin, false);
        color.rgb = mix(color.rgb, _InnerOutlineColor.rgb, edge * _InnerOutlineSettings.x * _InnerOutlineColor.a);
    }
    color.rgb = mix(color.rgb, vec3(1.0, 0.97, 0.86), sticker_Glitter(local) * color.a);

    float outerWidth = max(_OuterOutlineSettings.y, 0.0) + extraOutline;
    if (_OuterOutlineSettings.x > 0.0 && outerWidth > 0.0 && color.a < 1.0) {
        float around = max(sticker_AlphaRing(local, outerWidth, cells, origin, true),
                           sticker_AlphaRing(local, outerWidth * 0.5, cells, origin, true));
        float outline = clamp(around * _OuterOutlineSettings.x, 0.0, 1.0) * (1.0 - color.a);
        float alpha = color.a + outline;
        color.rgb = (color.rgb * color.a + _OuterOutlineColor.rgb * outline) / max(alpha, 0.0001);
        color.a = alpha;
    }
    return color;
}
)";

// Passes on no normal, because the preview is drawn unlit.
const char* kQuadVertex = R"(
out vec2 v_UV;
void main() {
    v_UV = in_UV0.xy;
    gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0);
}
)";

// sticker_Color returns colour not multiplied by alpha, so it can go to alpha blending as it is.
// Pixels that are all but clear are dropped.
const char* kPreviewFragment = R"(
in vec2 v_UV;
void main() {
    vec4 color = sticker_Color(v_UV, 0.0);
    if (color.a <= 0.002) discard;
    fragColor = color;
}
)";

// The projected copy sits on the toy: it takes the toy's light, softly, so it reads as printed.
const char* kDecalVertex = R"(
out vec2 v_UV;
out vec3 v_Normal;
void main() {
    vec4 world = engine_ObjectToWorld * vec4(in_Position, 1.0);
    vec3 normal = engine_NormalMatrix * in_Normal;
#ifdef USE_VERTEX_OFFSET
    // The direction is unsigned; the surface's own normal says which way is out.
    world.xyz += sign(normal) * _VertexOffsetDirection.xyz * _UseVertexOffset * _VertexOffsetAmount;
#endif
    v_UV = in_UV0.xy;
    v_Normal = normal;
    gl_Position = engine_MatrixVP * world;
}
)";

// The shade tint is full where facing is -0.3 or less and gone from 0.1 up. A surface side-on to
// the light, facing 0, gives lit about 0.84, so the tint fades in just past the turn.
const char* kDecalFragment = R"(
in vec2 v_UV;
in vec3 v_Normal;
void main() {
    vec4 color = sticker_Color(v_UV, 0.0);
    if (color.a <= 0.002) discard;
    // Unlit where there is no light or no normal to take it by.
    bool lightable = length(v_Normal) > 0.0 && length(engine_LightDirection) > 0.0;
    float facing = lightable ? dot(normalize(v_Normal), normalize(engine_LightDirection)) : 1.0;
    float lit = smoothstep(0.35, 0.55, facing * 0.5 + 0.5);
    color.rgb *= mix(vec3(0.80, 0.78, 0.92), vec3(1.0), lit);
    fragColor = color;
}
)";

// gl_FragCoord is in screen pixels from the bottom left, as the UI's clip rectangle is.
const char* kTrayFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < _ClipRect.x || p.y < _ClipRect.y || p.x > _ClipRect.z || p.y > _ClipRect.w) discard;
    float lift = clamp(_Lift, 0.0, 1.0);
    vec4 color = sticker_Color(v_UV, 0.015 * lift);
    // A soft plum shadow below and to the right of a lifted sticker.
    vec4 shadow = sticker_Color(v_UV + vec2(-0.035, 0.05) * lift, 0.015 * lift);
    float shadowAlpha = shadow.a * 0.3 * lift * (1.0 - color.a);
    vec3 rgb = color.rgb * color.a + vec3(0.33, 0.26, 0.44) * shadowAlpha;
    float alpha = color.a + shadowAlpha;
    fragColor = vec4(rgb / max(alpha, 0.0001), alpha) * v_Color;
}
)";

// The define has to come ahead of kStickerColor, which reads the picture as sticker_Tex. With
// "_BaseMap" the name turns into that sampler, so one text serves both names. Pass the same
// sampler here as to AddStickerProperties, or the shader reads a texture it has not declared.
std::string Fragment(const char* sampler, const char* body) {
    return std::string("#define sticker_Tex ") + sampler + "\n" + kStickerColor + body;
}

// Depth is tested but not written: nearer things hide the sticker, and it does not block what is
// drawn after it. LessEqual also lets it pass at the same depth as the surface it lies on.
engine::RenderState BlendedOverToy() {
    engine::RenderState state;
    state.cull = engine::CullMode::Off;
    state.depthWrite = false;
    state.depthTest = engine::CompareFunction::LessEqual;
    state.blend = engine::BlendMode::Alpha;
    return state;
}

// Columns, rows and speed choose the frame. On a sheet of 4 by 2 at speed 25, time 0.22 gives
// frame 5, which is column 1 of the second row, with its corner at (0.25, 0). The defaults of 1 by
// 1 make the whole texture a single frame.
void AddStickerProperties(engine::Shader& shader, const char* sampler) {
    // Outline settings hold strength in x and width in y, the width as a fraction of a frame: 0.02
    // is a fiftieth. The inner outline is off at zero. A texture scale under 1 shrinks the picture
    // about its centre and leaves clear room for the outer outline. The distance map is read over
    // the whole picture, not frame by frame, so all frames share one glitter band.
    shader.AddTexture(sampler)
        .AddFloat("_ColumnsX", 1)
        .AddFloat("_RowsY", 1)
        .AddFloat("_Speed", 25)
        .AddFloat("_TextureScale", 1)
        // No map, no glitter.
        .AddTexture("_SDFMap", engine::Texture2D::black())
        .AddVector("_GlitteryOutlineSettings", {0.7f, 0, 0, 0})
        .AddVector("_OuterOutlineSettings", {0.75f, 0.02f, 0, 0})
        .AddVector("_InnerOutlineSettings", {0, 0, 0, 0})
        .AddColor("_InnerOutlineColor", Color::white())
        .AddColor(kOuterColor, Color::white());
}

std::shared_ptr<engine::Shader> PreviewShader() {
    // A local static: the lambda runs once, on the first call, even if several threads arrive
    // together, and the pointer keeps the shader alive from then on.
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>(StickerMaterials::kPreviewShader);
        AddStickerProperties(*made, kMainTex);
        made->AddMatrix("_InverseViewProjection");
        made->SetRenderQueue(engine::RenderQueue::Transparent);
        made->AddPass({"Preview", kQuadVertex, Fragment(kMainTex, kPreviewFragment), BlendedOverToy(), -1});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

// Makes and registers a new shader on every call, so each name goes through a static in its own
// function below.
std::shared_ptr<engine::Shader> MakeDecalShader(const char* name) {
    auto made = std::make_shared<engine::Shader>(name);
    AddStickerProperties(*made, kBaseMap);
    // The lift needs two switches: the keyword compiles it in, and "_UseVertexOffset" multiplies
    // it, so at the default 0 nothing moves. With both on, the default direction and amount push a
    // vertex 0.002 along world z, forward or back by the sign of its normal's z.
    made->AddFloat("_UseVertexOffset", 0)
        .AddVector("_VertexOffsetDirection", {0, 0, 1, 0})
        .AddFloat(StickerMaterials::kVertexOffsetAmount, 0.002f)
        .AddKeyword("USE_VERTEX_OFFSET");
    made->SetRenderQueue(engine::RenderQueue::AlphaTest);
    engine::RenderState state = BlendedOverToy();
    // The preview quad shows from both sides; the projected copy draws its front faces only.
    state.cull = engine::CullMode::Back;
    made->AddPass({"Decal", kDecalVertex, Fragment(kBaseMap, kDecalFragment), state, -1});
    engine::Shader::Register(made);
    return made;
}

std::shared_ptr<engine::Shader> DecalShader() {
    static const std::shared_ptr<engine::Shader> shader = MakeDecalShader(StickerMaterials::kDecalShader);
    return shader;
}

std::shared_ptr<engine::Shader> BakedShader() {
    // The same code and defaults as the decal, but a separate shader object under its own name.
    static const std::shared_ptr<engine::Shader> shader = MakeDecalShader(StickerMaterials::kBakedShader);
    return shader;
}

std::shared_ptr<engine::Shader> TrayImageShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>(StickerMaterials::kTrayImageShader);
        AddStickerProperties(*made, kMainTex);
        // The default rectangle is wide enough to clip nothing until a real one is set, in screen
        // pixels as left, bottom, right, top.
        made->AddVector("_ClipRect", {-1e9f, -1e9f, 1e9f, 1e9f}).AddFloat(StickerMaterials::kLift, 0);
        made->SetRenderQueue(engine::RenderQueue::Overlay);
        engine::RenderState state;
        state.cull = engine::CullMode::Off;
        state.depthWrite = false;
        // Ignores depth, so the order of drawing alone decides which tray picture covers another.
        state.depthTest = engine::CompareFunction::Always;
        state.blend = engine::BlendMode::Alpha;
        // The built-in vertex source has to supply v_UV and v_Color, which the tray body reads.
        made->AddPass({"UI", engine::BuiltinShaders::UnlitVertexSource(), Fragment(kMainTex, kTrayFragment), state, -1});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

} // namespace

// Calling each function is enough, as its first call registers the shader and later calls change
// nothing. Without this, a shader is registered only when its first material is made, and a search
// by name before then would not find it.
void StickerMaterials::RegisterShaders() {
    PreviewShader();
    DecalShader();
    BakedShader();
    TrayImageShader();
}

std::shared_ptr<engine::Material> StickerMaterials::Preview() {
    // New on every call, so values set on one preview do not reach another.
    return std::make_shared<engine::Material>(PreviewShader(), "Sticker Preview");
}

std::shared_ptr<engine::Material> StickerMaterials::Decal() {
    return std::make_shared<engine::Material>(DecalShader(), "Sticker Decal");
}

std::shared_ptr<engine::Material> StickerMaterials::Baked() {
    return std::make_shared<engine::Material>(BakedShader(), "Sticker Baked");
}

// The two flags are independent and both show in the name: an epic sticker that is not picked is
// "Sticker Image Epic Default".
std::shared_ptr<engine::Material> StickerMaterials::TrayImage(bool picked, bool epic) {
    std::string name = std::string("Sticker Image ") + (epic ? "Epic " : "") + (picked ? "Picked" : "Default");
    auto material = std::make_shared<engine::Material>(TrayImageShader(), std::move(name));
    // Lift 1 widens the outer outline by 0.015, from the default 0.02 to 0.035, and shows the
    // shadow at up to 0.3 opacity. At 0 both terms vanish and the picture lies flat.
    material->SetFloat(kLift, picked ? 1.0f : 0.0f);
    // The epic one is cut with a gold edge.
    if (epic) material->SetColor(kOuterColor, kEpicEdge);
    return material;
}
