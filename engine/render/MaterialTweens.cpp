/*
 * Builds tweens that read and write one material value through its property id. Each factory
 * checks the material, looks up the id once, and hands Tweens::To a getter and a setter that share
 * the material. The getters use the material's own lookup, so a value not yet written starts from
 * the shader's default.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Callers return an empty Tween on false, so the lambdas below never hold a null material.
bool Usable(const std::shared_ptr<Material>& material) {
    if (material) return true;
    Log::Error("Material tween without a material");
    return false;
}

} // namespace

// Inside this class Color names this method, so the value type has to be written engine::Color.
Tween MaterialTweens::Color(const Object& target, std::shared_ptr<Material> material, std::string_view property,
                            engine::Color end, float duration) {
    if (!Usable(material)) return {};
    int id = PropertyId::Of(property);
    return Tweens::To<engine::Color>(
        target, [material, id] { return material->GetColor(id); },
        [material, id](engine::Color value) { material->SetColor(id, value); }, end, duration);
}

Tween MaterialTweens::Float(const Object& target, std::shared_ptr<Material> material, std::string_view property,
                            float end, float duration) {
    if (!Usable(material)) return {};
    int id = PropertyId::Of(property);
    return Tweens::To<float>(
        target, [material, id] { return material->GetFloat(id); },
        [material, id](float value) { material->SetFloat(id, value); }, end, duration);
}

Tween MaterialTweens::Vector(const Object& target, std::shared_ptr<Material> material, std::string_view property,
                             Vector4 end, float duration) {
    if (!Usable(material)) return {};
    int id = PropertyId::Of(property);
    return Tweens::To<Vector4>(
        target, [material, id] { return material->GetVector(id); },
        [material, id](Vector4 value) { material->SetVector(id, value); }, end, duration);
}

Tween MaterialTweens::Fade(const Object& target, std::shared_ptr<Material> material, float endAlpha, float duration) {
    if (!Usable(material)) return {};
    // Chosen once, when the tween is made; a material with neither name gets "_BaseColor" written.
    int id = PropertyId::Of(material->HasProperty("_Color") ? "_Color" : "_BaseColor");
    // Only the alpha moves, so colour changes made meanwhile by others stay.
    return Tweens::To<float>(
        target, [material, id] { return material->GetColor(id).a; },
        [material, id](float alpha) {
            // Reads the colour afresh on each step: if it is (1, 0, 0, 1) now and alpha is 0.5,
            // (1, 0, 0, 0.5) is written.
            engine::Color color = material->GetColor(id);
            color.a = alpha;
            material->SetColor(id, color);
        },
        endAlpha, duration);
}

} // namespace engine
