/*
 * Holds the GLSL sources of the built-in shaders and assembles them into Shader objects with their
 * properties, default values and passes. The sources use the in_ and engine_ names, the material
 * properties and fragColor without declaring them, so they are not complete programs by
 * themselves. Each pass pairs a vertex source with a fragment source, and the varyings must agree
 * in name and type. Toon draws a lit body and an outline, while the unlit shaders share one vertex
 * stage and differ in fragment source or render state.
 */
#include "engine/render/BuiltinShaders.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Passes the untransformed position along as well, so the dissolve cells and the height gradient
// stay fixed to the mesh when the object moves, turns or scales. The fragment stage normalizes
// v_Normal again because interpolation between vertices shortens it.
const char* kLitVertex = R"(
out vec3 v_ObjectPosition;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = engine_ObjectToWorld * vec4(in_Position, 1.0);
    v_ObjectPosition = in_Position;
    v_WorldPosition = world.xyz;
    v_Normal = normalize(engine_NormalMatrix * in_Normal);
    v_UV = in_UV0.xy;
    v_Color = in_Color;
    gl_Position = engine_MatrixVP * world;
}
)";

// "_Level" dissolves a toon mesh: small cells fixed to the object drop out as it rises, none at 0
// and every one at 1, since each cell's value lies in [0, 1).
const std::string kDissolve = R"(
in vec3 v_ObjectPosition;
void engine_Dissolve() {
    if (_Level <= 0.0) return;
    vec3 cell = floor(v_ObjectPosition * 24.0);
    float value = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    if (value < _Level) discard;
}
)";

// A smooth step from a to b that stays defined when the two meet (a hard step there).
const std::string kToonHelpers = R"(
float toon_Step(float a, float b, float x) {
    float t = clamp((x - a) / max(b - a, 1e-4), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
// Each ramp colour sits at its point along the wrapped light and holds past the ends; its
// alpha is how much it tints.
vec3 toon_RampColor(vec4 color) { return mix(vec3(1.0), color.rgb, color.a); }
vec3 toon_LightRamp(float wrap) {
    if (max(max(_ColorMapColor01.a, _ColorMapColor02.a), max(_ColorMapColor03.a, _ColorMapColor04.a)) <= 0.0)
        return vec3(1.0);
    vec3 tint = toon_RampColor(_ColorMapColor01);
    tint = mix(tint, toon_RampColor(_ColorMapColor02), toon_Step(_ColorMapPoints.x, _ColorMapPoints.y, wrap));
    tint = mix(tint, toon_RampColor(_ColorMapColor03), toon_Step(_ColorMapPoints.y, _ColorMapPoints.z, wrap));
    tint = mix(tint, toon_RampColor(_ColorMapColor04), toon_Step(_ColorMapPoints.z, _ColorMapPoints.w, wrap));
    return tint;
}
)";

// kDissolve goes first and already declares v_ObjectPosition, which is why main's inputs leave it
// out. Both prefixes must stay defined above this string, since globals in one source file are
// initialized in order. With the default _LightRamp, a surface at right angles to the light has
// wrap 0.5 and, unshadowed, lit 0.5, midway through the 0.46 to 0.54 turn. The shadow enters
// through min, so it can darken but not brighten. _Gloss 0.5 gives an exponent of 2^6 = 64. The
// fade comes last so that it covers highlights, rim and emission too.
const std::string kToonFragment = kDissolve + kToonHelpers + R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    engine_Dissolve();
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(engine_CameraPosition - v_WorldPosition);
    vec3 toLight = normalize(engine_LightDirection);
    vec4 base = _BaseColor * texture(_MainTex, v_UV);
#ifdef _VERTEX_COLORS
    base *= v_Color;
#endif
    // The high gradient tints the surface up the object's height, before it is lit. Effects at
    // rest are branched around, which costs nothing where branches on uniforms are real.
    float gradientOpacity = _HighGradientSettings.z * _HightGradientColor.a;
    if (gradientOpacity > 0.0) {
        float height = v_ObjectPosition.y * _HighGradientSettings.w;
        float gradient = toon_Step(_HighGradientSettings.x, _HighGradientSettings.y, height);
        base.rgb = mix(base.rgb, _HightGradientColor.rgb, gradient * gradientOpacity);
    }

    float wrap = dot(n, toLight) * 0.5 + 0.5;
    float softness = max(_LightRamp.y, 0.001);
    float lit = smoothstep(_LightRamp.x - softness, _LightRamp.x + softness, wrap);
    lit = min(lit, engine_Shadow(v_WorldPosition, n));
    vec3 light = mix(_ShadowColor.rgb, vec3(1.0), lit) * toon_LightRamp(wrap) * engine_LightColor + engine_AmbientColor;
    vec3 color = base.rgb * light;

    // Light scattered a little way past the terminator into the shadow side, as in soft vinyl.
    if (_SubsurfaceColor.a > 0.0) {
        float scatter = toon_Step(_LightRamp.x - max(_SubsurfaceRadius, 0.0), _LightRamp.x, wrap) * (1.0 - lit);
        color += base.rgb * _SubsurfaceColor.rgb * _SubsurfaceColor.a * scatter;
    }

    // A soft toon highlight, as on glossy vinyl.
    vec3 halfway = normalize(toLight + toEye);
    float shininess = exp2(_Gloss * 10.0 + 1.0);
    float highlight = pow(max(dot(n, halfway), 0.0), shininess);
    color += _SpecularColor.rgb * _SpecularColor.a * smoothstep(0.45, 0.55, highlight) * lit;

    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float rim = pow(facing, max(_RimPower, 0.01));
    color += _RimColor.rgb * _RimColor.a * rim * mix(0.4, 1.0, lit);
    color += _Emission.rgb;

    // The fresnel band: the outer `range` of the silhouette, its edge sharper with `hardness`.
    float fresnelOpacity = _FresnelSettings.w * _FresnelColor.a;
    if (fresnelOpacity > 0.0) {
        float range = clamp(_FresnelSettings.z, 0.0, 1.0);
        float inner = 1.0 - range;
        float fresnel = toon_Step(inner, inner + (1.0 - clamp(_FresnelSettings.y, 0.0, 1.0)) * range, facing);
        color = mix(color, _FresnelColor.rgb, fresnel * fresnelOpacity);
    }

    color = mix(color, _FadeColor.rgb, _FadeColor.a);
    fragColor = vec4(color, base.a);
}
)";

// The outline: the back faces pushed out along the normals by a fixed number of pixels.
const char* kOutlineVertex = R"(
out vec3 v_ObjectPosition;
void main() {
    v_ObjectPosition = in_Position;
    vec4 world = engine_ObjectToWorld * vec4(in_Position, 1.0);
    vec3 n = normalize(engine_NormalMatrix * in_Normal);
    vec4 clip = engine_MatrixVP * world;
    vec2 direction = (mat3(engine_MatrixVP) * n).xy;
    float length2 = dot(direction, direction);
    direction = length2 > 1e-12 ? direction * inversesqrt(length2) : vec2(0.0);
    vec2 offset = direction * (_OutlineWidth * 2.0 / 960.0);
    offset.x *= engine_ScreenParams.y * engine_ScreenParams.z;
    clip.xy += offset * clip.w;
    gl_Position = clip;
}
)";

// Uses the same dissolve on the same unpushed object position as the body, so the outline breaks
// up with it; without this the hull would remain at _Level 1. The fade is repeated here so the
// outline reaches the fade colour together with the body.
const std::string kOutlineFragment = kDissolve + R"(
void main() {
    engine_Dissolve();
    fragColor = vec4(mix(_OutlineColor.rgb, _FadeColor.rgb, _FadeColor.a), 1.0);
}
)";

// Fragment sources paired with this stage read v_UV and v_Color under exactly these names.
const char* kUnlitVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = in_UV0.xy;
    v_Color = in_Color;
    gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0);
}
)";

// All four channels multiply: _Color alpha 0.5 on an opaque texel with vertex alpha 0.5 gives
// 0.25.
const char* kUnlitTextureFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    fragColor = _Color * texture(_MainTex, v_UV) * v_Color;
}
)";

// Alpha is fixed at 1, so the alpha of the mesh colour or _Color has no effect.
const char* kVertexColorFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    fragColor = vec4(v_Color.rgb * _Color.rgb, 1.0);
}
)";

std::shared_ptr<Shader> Toon() {
    auto shader = std::make_shared<Shader>("Toon");
    // The strength that keeps an effect off sits in different places: the colour's alpha for the
    // ramp, subsurface and fade, but w of _FresnelSettings and z of _HighGradientSettings for the
    // other two. Once all four ramp alphas are 0, toon_LightRamp returns white and _ColorMapPoints
    // no longer matters.
    shader->AddColor("_BaseColor", Color::white())
        .AddTexture("_MainTex")
        .AddColor("_ShadowColor", Color(0.72f, 0.7f, 0.86f, 1))
        .AddVector("_LightRamp", Vector4(0.5f, 0.04f, 0, 0))
        .AddColor("_SpecularColor", Color(1, 1, 1, 0.5f))
        .AddFloat("_Gloss", 0.5f)
        .AddColor("_RimColor", Color(1, 1, 1, 0.3f))
        .AddFloat("_RimPower", 3)
        .AddColor("_OutlineColor", Color(0.25f, 0.2f, 0.3f, 1))
        .AddFloat("_OutlineWidth", 2)
        .AddColor("_Emission", Color::black())
        .AddFloat("_Level", 0)
        // Off until set: ramp colours, subsurface, fresnel, gradient and fade all at no strength.
        .AddColor("_ColorMapColor01", Color(1, 1, 1, 0))
        .AddColor("_ColorMapColor02", Color(1, 1, 1, 0))
        .AddColor("_ColorMapColor03", Color(1, 1, 1, 0))
        .AddColor("_ColorMapColor04", Color(1, 1, 1, 0))
        .AddVector("_ColorMapPoints", Vector4(0.2f, 0.45f, 0.55f, 0.8f))
        .AddColor("_SubsurfaceColor", Color(1, 0.5f, 0.45f, 0))
        .AddFloat("_SubsurfaceRadius", 0.25f)
        .AddColor("_FresnelColor", Color::white())
        .AddVector("_FresnelSettings", Vector4(0, 0.5f, 0.35f, 0))
        .AddColor("_HightGradientColor", Color::white())
        .AddVector("_HighGradientSettings", Vector4(0, 1, 0, 1))
        .AddColor("_FadeColor", Color(1, 1, 1, 0))
        .AddKeyword("_VERTEX_COLORS");
    shader->AddPass({"Toon", kLitVertex, kToonFragment, {}, -1});
    RenderState outline;
    // Culling front faces leaves the far side of the pushed-out hull, which shows only past the
    // silhouette. The vertex stage shifts x and y but not depth, so front faces would lie at the
    // body's own depth and could cover it.
    outline.cull = CullMode::Front;
    // The default width 2 becomes an offset of 2 * 2 / 960 in a clip range 2 units high: 2 pixels
    // on a target 960 high, 4 on one 1920 high.
    shader->AddPass({"Outline", kOutlineVertex, kOutlineFragment, outline, PropertyId::Of("_OutlineWidth")});
    return shader;
}

// State for see-through surfaces. With culling off, flat quads show from both sides, even when
// flipped by a negative scale. With depth writes off, one transparent surface does not hide
// another drawn after it behind it.
RenderState Blended(BlendMode blend) {
    RenderState state;
    state.cull = CullMode::Off;
    state.depthWrite = false;
    state.blend = blend;
    return state;
}

std::shared_ptr<Shader> Unlit(const char* name, BlendMode blend) {
    auto shader = std::make_shared<Shader>(name);
    // Blending mixes with what is already in the target, so these belong after opaque meshes; they
    // also write no depth that would hold back an opaque mesh drawn later.
    shader->AddColor("_Color", Color::white()).AddTexture("_MainTex").SetRenderQueue(RenderQueue::Transparent);
    shader->AddPass({"Unlit", kUnlitVertex, kUnlitTextureFragment, Blended(blend), -1});
    return shader;
}

// Takes the default render state and queue instead of Blended, as its output has no transparency.
std::shared_ptr<Shader> VertexColor() {
    auto shader = std::make_shared<Shader>("Unlit/VertexColor");
    shader->AddColor("_Color", Color::white());
    shader->AddPass({"Unlit", kUnlitVertex, kVertexColorFragment, {}, -1});
    return shader;
}

} // namespace

// Each call builds new Shader objects. "Unlit/Transparent" and "Sprites/Default" have the same
// sources and state but are separate objects, so a change to one leaves the other alone.
std::vector<std::shared_ptr<Shader>> BuiltinShaders::Create() {
    return {Toon(), Unlit("Unlit/Transparent", BlendMode::Alpha), Unlit("Sprites/Default", BlendMode::Alpha),
            Unlit("Particles/Additive", BlendMode::Additive), VertexColor()};
}

// Points at a string literal, valid for the whole run and not to be freed.
const char* BuiltinShaders::UnlitVertexSource() { return kUnlitVertex; }

} // namespace engine
