/*
 * Records shader and keyword pairs, then has the backend prepare their passes ahead of drawing,
 * counting whole variants rather than passes.
 */
#include "engine/render/ShaderCollection.h"

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

std::string KeywordText(const std::vector<std::string>& keywords) {
    std::string text;
    for (const std::string& keyword : keywords) text += (text.empty() ? "" : " ") + keyword;
    return text;
}

} // namespace

void ShaderCollection::Add(std::shared_ptr<Shader> shader, std::vector<std::string> keywords) {
    if (!shader) return;
    variants_.push_back({std::move(shader), std::move(keywords)});
    // The new variant has not been built, so an earlier warm-up no longer counts.
    warmedUp_ = false;
}

int ShaderCollection::WarmUp() {
    RenderBackend& backend = RenderBackend::Current();
    int built = 0;
    for (const Variant& variant : variants_) {
        const Shader& shader = *variant.shader;
        // Keywords the shader does not declare add no bit, yet still appear in the log text.
        uint32_t mask = shader.KeywordMask(variant.keywords);
        bool ok = true;
        for (int pass = 0; pass < static_cast<int>(shader.passes().size()); ++pass) {
            std::string error;
            if (backend.PrepareShader(shader, pass, mask, error)) continue;
            // The loop goes on, so each failing pass logs its own error; one failure in three
            // passes still keeps the variant out of the count.
            ok = false;
            Log::Error(Format("Shader warm-up: '{0}' [{1}] failed: {2}", shader.name(), KeywordText(variant.keywords), error));
        }
        if (!ok) continue;
        ++built;
        Log::Info(Format("Shader warm-up: '{0}' [{1}] ready", shader.name(), KeywordText(variant.keywords)));
    }
    // Set even when variants failed: it records that the attempt ran.
    warmedUp_ = true;
    return built;
}

} // namespace engine
