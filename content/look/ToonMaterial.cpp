/*
 * Builds the toon looks as variations on one base: Toon makes a material over the shader found as
 * "Toon", with a base colour, lavender shadow and ink outline, and the public methods then set
 * further properties on it. Later writes replace the base's, so an override such as a zero outline
 * width has to follow the call to Toon. Nothing is cached here: a call returns a new material,
 * which can be changed without touching the others.
 */
#include "content/look/ToonMaterial.h"

#include "engine/render/Shader.h"

using engine::Color;
using engine::Material;

namespace {

constexpr Color kShadow{0.74f, 0.70f, 0.90f, 1};

std::shared_ptr<Material> Toon(std::string name, Color base) {
    auto material = std::make_shared<Material>(engine::Shader::Find("Toon"), std::move(name));
    material->SetColor("_BaseColor", base);
    material->SetColor("_ShadowColor", kShadow);
    material->SetColor("_OutlineColor", ToonMaterial::kInk);
    material->SetFloat("_OutlineWidth", 2.2f);
    return material;
}

} // namespace

// The square keeps low gloss faint: 0.35 gives a highlight alpha of about 0.16, and 1 gives 0.6.
std::shared_ptr<Material> ToonMaterial::Plastic(std::string name, Color base, float gloss) {
    auto material = Toon(std::move(name), base);
    material->SetFloat("_Gloss", gloss);
    // Broad highlights (low gloss) stay faint, or they read as white patches.
    material->SetColor("_SpecularColor", Color(1, 1, 1, 0.1f + 0.5f * gloss * gloss));
    material->SetColor("_RimColor", Color(1, 1, 1, 0.3f));
    return material;
}

std::shared_ptr<Material> ToonMaterial::Foil(std::string name, Color base) {
    auto material = Toon(std::move(name), base);
    material->SetFloat("_Gloss", 0.8f);
    material->SetColor("_SpecularColor", Color(1, 1, 1, 0.9f));
    material->SetColor("_RimColor", Color(1, 1, 0.95f, 0.7f));
    material->SetFloat("_RimPower", 2);
    return material;
}

std::shared_ptr<Material> ToonMaterial::Glow(std::string name, Color base) {
    // The colour is split between base and emission: a channel of 0.8 becomes 0.44 here and 0.4 in
    // "_Emission".
    auto material = Toon(std::move(name), Color(base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1));
    material->SetColor("_Emission", Color(base.r * 0.5f, base.g * 0.5f, base.b * 0.5f, 1));
    material->SetColor("_ShadowColor", Color::white());
    material->SetFloat("_OutlineWidth", 0);
    return material;
}

std::shared_ptr<Material> ToonMaterial::Detail(std::string name, Color base) {
    auto material = Toon(std::move(name), base);
    material->SetFloat("_Gloss", 0.9f);
    material->SetColor("_SpecularColor", Color(1, 1, 1, 0.8f));
    material->SetColor("_RimColor", Color(1, 1, 1, 0));
    material->SetFloat("_OutlineWidth", 0);
    return material;
}
