/*
 * Registers the loader that turns the bytes of a "texture" asset into a named Texture2D, by way of
 * a decoded ImageData.
 */
#include "engine/app/TextureAssets.h"

#include <stdexcept>

#include "engine/assets/AssetSystem.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture2D.h"

namespace engine {

void RegisterTextureAssets() {
    static const bool registered = AssetSystem::RegisterLoader<Texture2D>(
        "texture", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            ImageData image = DecodeImage(bytes, name);
            // Throwing carries the decoder's message out, as the lambda otherwise returns a
            // texture.
            if (!image.ok()) throw std::runtime_error(image.error);
            return Texture2D::FromImage(std::move(image), name);
        });
    (void)registered;
}

} // namespace engine
