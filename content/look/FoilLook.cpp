/*
 * Draws foil prints pixel by pixel and dresses toon foil materials with them. A printed material
 * asks for its texture through a process-wide cache, which on a miss turns pattern distances into
 * a mix of two colours. Shadow, rim and light bands are then set on the material. The cache's map
 * is touched only under its mutex, while the drawing itself runs outside the lock.
 */
#include "content/look/FoilLook.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "content/look/Sdf.h"
#include "content/look/ToonMaterial.h"
#include "content/meshes/MeshMemo.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

using engine::Color;
using engine::Material;
using engine::Vector2;

namespace {

constexpr int kTextureSize = 128;
constexpr Color kInsideSilver{0.74f, 0.76f, 0.82f, 1};

// Signed distance to the pattern in one print's cell, p in [0, 1) both ways.
float PatternDistance(FoilLook::Pattern pattern, Vector2 p) {
    switch (pattern) {
    case FoilLook::Pattern::Stripes: {
        float u = p.x + p.y;
        // The value repeats with every whole step of x + y, so the diagonals meet across cells. A
        // fraction of 0.5 gives -0.17, the middle of the ink; 0 gives 0.33, in the field.
        return (std::fabs(u - std::floor(u) - 0.5f) - 0.17f);
    }
    case FoilLook::Pattern::Stars: return sdf::Star(p, {0.5f, 0.48f}, 0.34f, 0.15f);
    case FoilLook::Pattern::Dots:
        return sdf::Union(sdf::Circle(p, {0.25f, 0.25f}, 0.15f), sdf::Circle(p, {0.75f, 0.75f}, 0.15f));
    case FoilLook::Pattern::Zigzag: {
        // Two waves to a cell: the height is 0.68 at x = 0, 0.32 at x = 0.25 and 0.68 again at x =
        // 0.5, so both ends of the cell match and the line runs on into the next.
        float wave = 0.5f + 0.18f * (std::fabs(2 * (p.x * 2 - std::floor(p.x * 2)) - 1) * 2 - 1);
        return std::fabs(p.y - wave) - 0.09f;
    }
    case FoilLook::Pattern::Checks: {
        bool odd = (p.x < 0.5f) != (p.y < 0.5f);
        float edge = std::min(std::fabs(p.x - 0.5f), std::fabs(p.y - 0.5f));
        // Colours also change at the cell's own borders, because the next cell carries on the
        // board. At (0.1, 0.2) the nearest change is the left border, so the result is 0.1, in the
        // field.
        edge = std::min(edge, std::min(std::min(p.x, 1 - p.x), std::min(p.y, 1 - p.y)));
        return odd ? -edge : edge;
    }
    case FoilLook::Pattern::Hearts: return sdf::Heart(p, {0.5f, 0.22f}, 0.55f);
    }
    return 1;
}

// The result is opaque whatever alpha the two colours have.
Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
}

// Foil reflects in bands: a deep tone in the folds, the print's own colour, a pale sheen, white.
void BandTheLight(Material& material) {
    material.SetColor("_ColorMapColor01", Color(0.55f, 0.5f, 0.85f, 0.9f));
    material.SetColor("_ColorMapColor02", Color(1, 1, 1, 1));
    material.SetColor("_ColorMapColor03", Color(1.12f, 1.1f, 1.05f, 1));
    material.SetColor("_ColorMapColor04", Color(1.3f, 1.28f, 1.22f, 1));
    material.SetVector("_ColorMapPoints", engine::Vector4(0.22f, 0.42f, 0.7f, 0.86f));
    material.SetVector("_LightRamp", engine::Vector4(0.4f, 0.05f, 0, 0));
}

} // namespace

std::shared_ptr<engine::Texture2D> FoilLook::PatternTexture(const std::string& name, Pattern pattern, Color field, Color ink,
                                                            int repeats) {
    // Never destroyed: prints drawn ahead may still be under way when the process ends.
    static auto* mutex = new std::mutex;
    static auto* drawn = new std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>>;
    // The name is part of the key, so the same pattern and colours under two names are drawn
    // twice.
    const std::string key = MeshMemo::Key("foil print", name, pattern, field, ink, repeats);
    {
        std::lock_guard lock(*mutex);
        auto found = drawn->find(key);
        if (found != drawn->end()) return found->second;
    }
    // Drawn without the lock, so threads can draw different prints at once. Two threads that miss
    // the same key both draw it; try_emplace keeps the first to arrive and both callers get that
    // one.
    auto texture = Draw(name, pattern, field, ink, repeats);
    std::lock_guard lock(*mutex);
    return drawn->try_emplace(key, std::move(texture)).first->second;
}

std::shared_ptr<engine::Texture2D> FoilLook::Draw(const std::string& name, Pattern pattern, Color field, Color ink, int repeats) {
    auto texture = std::make_shared<engine::Texture2D>(kTextureSize, kTextureSize, name);
    // The size of one print in pixels, about 42.67 for 3 repeats. A whole number of prints fills
    // the texture, so it tiles without a seam.
    float cell = static_cast<float>(kTextureSize) / static_cast<float>(repeats);
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / cell, v = (static_cast<float>(y) + 0.5f) / cell;
            Vector2 p(u - std::floor(u), v - std::floor(v));
            // Pattern distances are in cells and Coverage takes pixels. With 3 repeats, -0.01 of a
            // cell is about -0.43 pixels, which gives 0.93 ink.
            float coverage = sdf::Coverage(PatternDistance(pattern, p) * cell);
            texture->SetPixel(x, y, Mix(field, ink, coverage));
        }
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    texture->Apply();
    return texture;
}

// A print drawn ahead is reused only when the name, pattern and both colours match those given to
// Printed; the rim colour plays no part.
std::shared_ptr<engine::Texture2D> FoilLook::Print(const std::string& name, Pattern pattern, Color field, Color ink) {
    return PatternTexture(name + " print", pattern, field, ink);
}

std::shared_ptr<Material> FoilLook::Printed(const std::string& name, Pattern pattern, Color field, Color ink, Color rim) {
    auto material = ToonMaterial::Foil(name, Color::white());
    material->SetTexture("_MainTex", Print(name, pattern, field, ink));
    // The field moved 55% of the way to violet: a red of 1 becomes about 0.70.
    material->SetColor("_ShadowColor", Mix(field, Color(0.45f, 0.4f, 0.75f, 1), 0.55f));
    material->SetColor("_RimColor", Color(rim.r, rim.g, rim.b, 0.75f));
    material->SetFloat("_RimPower", 2.2f);
    material->SetFloat("_Gloss", 0.85f);
    material->SetColor("_FresnelColor", rim);
    material->SetVector("_FresnelSettings", engine::Vector4(0, 0.7f, 0.25f, 0.45f));
    material->SetFloat("_OutlineWidth", 1.2f);
    BandTheLight(*material);
    return material;
}

std::shared_ptr<Material> FoilLook::Inside(const std::string& name) {
    auto material = ToonMaterial::Foil(name, kInsideSilver);
    material->SetColor("_ShadowColor", Color(0.72f, 0.72f, 0.84f, 1));
    material->SetColor("_SpecularColor", Color(1, 1, 1, 0.5f));
    material->SetColor("_RimColor", Color(1, 1, 1, 0.25f));
    material->SetFloat("_OutlineWidth", 1.2f);
    // Has to come before the two band colours set below, since it writes all four and would undo
    // them.
    BandTheLight(*material);
    // Bare metal keeps its grey in the bright bands instead of going white.
    material->SetColor("_ColorMapColor03", Color(1, 1, 1, 1));
    material->SetColor("_ColorMapColor04", Color(1.08f, 1.08f, 1.1f, 1));
    return material;
}
