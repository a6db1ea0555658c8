/*
 * Builds the shared default materials, each in a function-local static: the first call creates it
 * and later calls return the same pointer. A change made through that pointer therefore shows
 * wherever the material is used. The particle material also gets a dot texture computed pixel by
 * pixel.
 */
#include "engine/render/DefaultMaterials.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> SoftDot() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<Texture2D>(kSize, kSize, "Default-Particle");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres, which keeps the dot symmetric: x = 0 gives -0.984 and x =
            // 63 gives 0.984.
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // A round dot whose rim softens over its outer third.
            float edge = 1.0f - Mathf::SmoothStep(0, 1, (std::sqrt(dx * dx + dy * dy) - 0.6f) / 0.4f);
            // White everywhere, with the shape in alpha alone: at distance 0.8 the step's input is
            // 0.5, so alpha is 0.5.
            texture->SetPixel(x, y, Color(1, 1, 1, edge));
        }
    return texture;
}

} // namespace

const std::shared_ptr<Material>& DefaultMaterials::Particle() {
    static const auto material = [] {
        auto created = std::make_shared<Material>(Shader::Find("Unlit/Transparent"), "Default-Particle");
        created->SetTexture("_MainTex", SoftDot());
        return created;
    }();
    return material;
}

const std::shared_ptr<Material>& DefaultMaterials::Line() {
    static const auto material = std::make_shared<Material>(Shader::Find("Unlit/Transparent"), "Default-Line");
    return material;
}

const std::shared_ptr<Material>& DefaultMaterials::Sprite() {
    static const auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"), "Sprites-Default");
    return material;
}

} // namespace engine
