/*
 * Registers the decoders that turn file bytes into textures, sprites, audio clips and shader
 * collections. The picture loaders decode and build their asset in one step, and throw the
 * decoder's error text when the picture is bad. Shader collections take two: the decode step
 * checks the JSON and keeps only names, then the finish step looks the shaders up and swaps the
 * real collection into the same pointer.
 */
#include "engine/app/EngineAssetLoaders.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/DecodeAudio.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/ImageData.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// A shader collection as its file names it; the shaders are looked up on the main thread.
struct ShaderVariantNames {
    std::string name;
    struct Variant {
        std::string shader;
        std::vector<std::string> keywords;
    };
    std::vector<Variant> variants;
};

// A missing list means no keywords, while one of the wrong type throws. The index serves only to
// point at the variant in the error text.
std::vector<std::string> KeywordsOf(const nlohmann::ordered_json& variant, size_t index) {
    std::vector<std::string> keywords;
    auto found = variant.find("keywords");
    if (found == variant.end()) return keywords;
    if (!found->is_array()) throw std::runtime_error(Format("variants[{0}].keywords is not an array", index));
    for (const auto& keyword : *found) {
        if (!keyword.is_string()) throw std::runtime_error(Format("variants[{0}].keywords holds a non-text", index));
        keywords.push_back(keyword.get<std::string>());
    }
    return keywords;
}

std::shared_ptr<void> DecodeShaderVariantNames(const std::vector<uint8_t>& bytes, const std::string& name) {
    nlohmann::ordered_json json =
        JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // For JSON that is not an object, end() stands for "not found", so one test covers a wrong
    // root, a missing key and a value that is not an array. The same pattern checks each variant
    // below.
    auto variants = json.is_object() ? json.find("variants") : json.end();
    if (variants == json.end() || !variants->is_array())
        throw std::runtime_error("Shader collection '" + name + "' has no \"variants\" array");
    auto names = std::make_shared<ShaderVariantNames>();
    names->name = name;
    for (size_t i = 0; i < variants->size(); ++i) {
        const auto& variant = (*variants)[i];
        auto shader = variant.is_object() ? variant.find("shader") : variant.end();
        if (shader == variant.end() || !shader->is_string())
            throw std::runtime_error(Format("Shader collection '{0}': variants[{1}] names no \"shader\"", name, i));
        // An entry {"shader": "Toon"} becomes the name Toon with an empty keyword list. A
        // malformed entry throws instead, so it fails the whole collection rather than just
        // itself.
        names->variants.push_back({shader->get<std::string>(), KeywordsOf(variant, i)});
    }
    return names;
}

void FinishShaderCollection(std::shared_ptr<void>& asset) {
    // The cast is unchecked: it relies on this function being registered together with
    // DecodeShaderVariantNames, which made the object. The local pointer also keeps the names
    // alive while the collection is built.
    auto names = std::static_pointer_cast<ShaderVariantNames>(asset);
    auto collection = std::make_shared<ShaderCollection>();
    for (auto& variant : names->variants) {
        if (auto shader = Shader::Find(variant.shader)) collection->Add(std::move(shader), std::move(variant.keywords));
        else Log::Error(Format("Shader collection '{0}': no shader is named '{1}'; it is left out", names->name, variant.shader));
    }
    // From here the pointer holds a ShaderCollection, the type the loader is registered under.
    asset = std::move(collection);
}

} // namespace

void RegisterEngineAssetLoaders() {
    // The static's initialiser runs once, even if threads race to it. Should a registration throw,
    // the static stays uninitialised and the next call runs the whole list again.
    static const bool registered = [] {
        AssetSystem::RegisterLoader<Texture2D>("texture", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            ImageData image = DecodeImage(bytes, name);
            if (!image.ok()) throw std::runtime_error(image.error);
            return Texture2D::FromImage(std::move(image), name);
        });
        AssetSystem::RegisterLoader<Sprite>("sprite", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            ImageData image = DecodeImage(bytes, name);
            if (!image.ok()) throw std::runtime_error(image.error);
            auto texture = Texture2D::FromImage(std::move(image), name);
            // Clamped so that filtering at the sprite's border does not blend in pixels from the
            // opposite edge.
            texture->SetWrapMode(TextureWrapMode::Clamp);
            return Sprite::Create(std::move(texture), name);
        });
        // DecodeAudio logs its own error and gives null, which fails the load.
        AssetSystem::RegisterLoader<AudioClip>("audio", [](const std::vector<uint8_t>& bytes, const std::string& name) {
            return DecodeAudio(bytes, name);
        });
        AssetLoaders::Register({"shaderCollection", typeid(ShaderCollection), AssetLoaders::kMaxJsonBytes,
                                DecodeShaderVariantNames, FinishShaderCollection, {}});
        return true;
    }();
    (void)registered;
}

} // namespace engine
