#include "engine/app/EngineAssetLoaders.h"

#include <stdexcept>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/DecodeAudio.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture2D.h"

namespace engine {

void RegisterEngineAssetLoaders() {
    static const bool registered = [] {
        AssetSystem::RegisterLoader<Texture2D>("texture", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            ImageData image = DecodeImage(bytes, name);
            if (!image.ok()) throw std::runtime_error(image.error);
            return Texture2D::FromImage(std::move(image), name);
        });
        // DecodeAudio logs its own error and gives null, which fails the load.
        AssetSystem::RegisterLoader<AudioClip>("audio", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            return DecodeAudio(bytes, name);
        });
        return true;
    }();
    (void)registered;
}

} // namespace engine
