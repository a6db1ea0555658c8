#include "engine/render/BuiltinShaders.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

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

const std::string kToonFragment = kDissolve + R"(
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
    float wrap = dot(n, toLight) * 0.5 + 0.5;
    float softness = max(_LightRamp.y, 0.001);
    float lit = smoothstep(_LightRamp.x - softness, _LightRamp.x + softness, wrap);
    lit = min(lit, engine_Shadow(v_WorldPosition, n));
    vec3 light = mix(_ShadowColor.rgb, vec3(1.0), lit) * engine_LightColor + engine_AmbientColor;
    vec3 color = base.rgb * light;

    // A soft toon highlight, as on glossy vinyl.
    vec3 halfway = normalize(toLight + toEye);
    float shininess = exp2(_Gloss * 10.0 + 1.0);
    float highlight = pow(max(dot(n, halfway), 0.0), shininess);
    color += _SpecularColor.rgb * _SpecularColor.a * smoothstep(0.45, 0.55, highlight) * lit;

    float rim = pow(1.0 - max(dot(n, toEye), 0.0), max(_RimPower, 0.01));
    color += _RimColor.rgb * _RimColor.a * rim * mix(0.4, 1.0, lit);
    color += _Emission.rgb;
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

const std::string kOutlineFragment = kDissolve + R"(
void main() {
    engine_Dissolve();
    fragColor = vec4(_OutlineColor.rgb, 1.0);
}
)";

const char* kUnlitVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = in_UV0.xy;
    v_Color = in_Color;
    gl_Position = engine_MatrixVP * engine_ObjectToWorld * vec4(in_Position, 1.0);
}
)";

const char* kUnlitTextureFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    fragColor = _Color * texture(_MainTex, v_UV) * v_Color;
}
)";

const char* kVertexColorFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
void main() {
    fragColor = vec4(v_Color.rgb * _Color.rgb, 1.0);
}
)";

std::shared_ptr<Shader> Toon() {
    auto shader = std::make_shared<Shader>("Toon");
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
        .AddKeyword("_VERTEX_COLORS");
    shader->AddPass({"Toon", kLitVertex, kToonFragment, {}, -1});
    RenderState outline;
    outline.cull = CullMode::Front;
    shader->AddPass({"Outline", kOutlineVertex, kOutlineFragment, outline, PropertyId::Of("_OutlineWidth")});
    return shader;
}

RenderState Blended(BlendMode blend) {
    RenderState state;
    state.cull = CullMode::Off;
    state.depthWrite = false;
    state.blend = blend;
    return state;
}

std::shared_ptr<Shader> Unlit(const char* name, BlendMode blend) {
    auto shader = std::make_shared<Shader>(name);
    shader->AddColor("_Color", Color::white()).AddTexture("_MainTex").SetRenderQueue(RenderQueue::Transparent);
    shader->AddPass({"Unlit", kUnlitVertex, kUnlitTextureFragment, Blended(blend), -1});
    return shader;
}

std::shared_ptr<Shader> VertexColor() {
    auto shader = std::make_shared<Shader>("Unlit/VertexColor");
    shader->AddColor("_Color", Color::white());
    shader->AddPass({"Unlit", kUnlitVertex, kVertexColorFragment, {}, -1});
    return shader;
}

} // namespace

std::vector<std::shared_ptr<Shader>> BuiltinShaders::Create() {
    return {Toon(), Unlit("Unlit/Transparent", BlendMode::Alpha), Unlit("Sprites/Default", BlendMode::Alpha),
            Unlit("Particles/Additive", BlendMode::Additive), VertexColor()};
}

const char* BuiltinShaders::UnlitVertexSource() { return kUnlitVertex; }

} // namespace engine
