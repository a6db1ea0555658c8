#include "content/look/ClipMaterial.h"

#include "engine/render/Shader.h"

using engine::Color;

namespace {

const char* kVertex = R"(
out vec3 v_WorldPosition;
out vec3 v_Normal;
void main() {
    vec4 world = engine_ObjectToWorld * vec4(in_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = normalize(engine_NormalMatrix * in_Normal);
    gl_Position = engine_MatrixVP * world;
}
)";

// Two-tone like the toon surfaces; the edge itself belongs to the right-hand room, so the two
// rooms never both draw, nor both leave, a column of pixels.
const char* kFragment = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
void main() {
    float side = v_WorldPosition.x - _ClipPosition.x;
    if (_InverseClip > 0.0 ? side >= 0.0 : side < 0.0) discard;
    vec3 n = normalize(v_Normal);
    float wrap = dot(n, normalize(engine_LightDirection)) * 0.5 + 0.5;
    float lit = smoothstep(0.42, 0.5, wrap);
    vec3 color = _BaseColor.rgb * mix(_ShadowColor.rgb, vec3(1.0), lit) * engine_LightColor + engine_AmbientColor * _BaseColor.rgb;
    fragColor = vec4(color, 1.0);
}
)";

std::shared_ptr<engine::Shader> ClipShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>(ClipMaterial::kShaderName);
        made->AddColor("_BaseColor", Color::white())
            .AddColor("_ShadowColor", Color(0.74f, 0.70f, 0.90f, 1))
            .AddVector("_ClipPosition", engine::Vector4(0, 0, 0, 0))
            .AddFloat("_InverseClip", -1);
        made->AddPass({"Clip", kVertex, kFragment, engine::RenderState{}, -1});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

} // namespace

std::shared_ptr<engine::Material> ClipMaterial::Create(std::string name, Color base) {
    auto material = std::make_shared<engine::Material>(ClipShader(), std::move(name));
    material->SetColor("_BaseColor", base);
    // Set on the material itself: a room collects the materials that hold "_ClipPosition".
    material->SetVector("_ClipPosition", engine::Vector4(0, 0, 0, 0));
    material->SetFloat("_InverseClip", -1);
    return material;
}
