/*
 * Draws a cord that is cut off at a fill value. The first call to Create builds and registers one
 * shader, and later materials share it, differing only in their own property values. The vertex
 * stage gives the centre-line mesh its thickness, and the fragment stage drops what lies past the
 * fill and blends the rest toward the ember colour. Burning a wick down therefore means lowering
 * one float, with no change to the mesh.
 */
#include "content/look/WickMaterial.h"

#include "engine/render/Shader.h"

using engine::Color;

namespace {

// The push along the normal happens before the object's transform, so scaling the object scales
// the cord's radius too.
const char* kVertex = R"(
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_UV;
void main() {
    vec4 world = engine_ObjectToWorld * vec4(in_Position + in_Normal * _Thickness, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = normalize(engine_NormalMatrix * in_Normal);
    v_UV = in_UV0.xy;
    gl_Position = engine_MatrixVP * world;
}
)";

// Two-tone like the toon surfaces, with the last stretch before the cut turning to ember.
const char* kFragment = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_UV;
void main() {
    if (v_UV.x > _UVFillAmount) discard;
    vec3 n = normalize(v_Normal);
    float wrap = dot(n, normalize(engine_LightDirection)) * 0.5 + 0.5;
    float lit = smoothstep(0.42, 0.5, wrap);
    vec3 color = _BaseColor.rgb * mix(_ShadowColor.rgb, vec3(1.0), lit) * engine_LightColor + engine_AmbientColor * _BaseColor.rgb;
    float ember = smoothstep(_UVFillAmount - _EmberLength, _UVFillAmount, v_UV.x);
    fragColor = vec4(mix(color, _EmberColor.rgb, ember), 1.0);
}
)";

// The static local is initialised once, even with several threads calling, so the shader is
// registered a single time.
std::shared_ptr<engine::Shader> WickShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>(WickMaterial::kShaderName);
        made->AddColor("_BaseColor", Color::white())
            .AddColor("_ShadowColor", Color(0.74f, 0.70f, 0.90f, 1))
            .AddColor("_EmberColor", Color(1, 0.6f, 0.2f, 1))
            .AddFloat("_EmberLength", 0.06f)
            .AddFloat("_Thickness", 0.01f)
            .AddFloat(WickMaterial::kFillProperty, 1);
        engine::RenderState state;
        // The cord is thin: its inside shows where it is cut.
        state.cull = engine::CullMode::Off;
        made->AddPass({"Wick", kVertex, kFragment, state, -1});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

} // namespace

std::shared_ptr<engine::Material> WickMaterial::Create(std::string name, Color cord, Color ember, float radius) {
    auto material = std::make_shared<engine::Material>(WickShader(), std::move(name));
    material->SetFloat("_Thickness", radius);
    material->SetColor("_BaseColor", cord);
    material->SetColor("_EmberColor", ember);
    // At 1 no part with a UV x up to 1 is discarded, though the ember blend already covers 0.94 to
    // 1 at the default length of 0.06.
    material->SetFloat(kFillProperty, 1);
    return material;
}
