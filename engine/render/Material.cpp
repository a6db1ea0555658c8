/*
 * Stores a material's values, keywords and queue over a shared shader, with the shader's defaults
 * filling the gaps. Reads other than textures go through Lookup: own value first, then the
 * shader's default, then a neutral fallback. Two results are cached, the keyword mask and the
 * resolved pointer lists; version numbers and a changed flag decide when each is rebuilt. Const
 * calls fill these caches without a lock, so such calls on one material must not overlap across
 * threads.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Starts at 1, so 0 is not handed out; atomic, so materials made on different threads still get
// different serials.
uint64_t NextSerial() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : name_(std::move(name)), serial_(NextSerial()), shader_(std::move(shader)) {}

// The caches are left at their defaults: copied resolved pointers would still point into the other
// material's table.
Material::Material(const Material& other)
    : name_(other.name_), serial_(NextSerial()), shader_(other.shader_), values_(other.values_),
      keywords_(other.keywords_), renderQueue_(other.renderQueue_) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    // Two shaders may carry the same version number, so the version test alone could keep the old
    // shader's mask.
    keywordsChanged_ = true;
}

void Material::SetFloat(int id, float value) { values_.SetFloat(id, value); }
void Material::SetInt(int id, int value) { values_.SetInt(id, value); }
void Material::SetColor(int id, Color value) { values_.SetColor(id, value); }
void Material::SetVector(int id, Vector4 value) { values_.SetVector(id, value); }
void Material::SetMatrix(int id, const Matrix4x4& value) { values_.SetMatrix(id, value); }
void Material::SetTexture(int id, std::shared_ptr<Texture> value) { values_.SetTexture(id, std::move(value)); }

// The pointer leads into this material's table or the shader's property list; null means neither
// knows the id.
const PropertyValue* Material::Lookup(int id) const {
    if (const PropertyValue* own = values_.Find(id)) return own;
    if (!shader_) return nullptr;
    int index = shader_->FindProperty(id);
    return index >= 0 ? &shader_->properties()[index].defaultValue : nullptr;
}

float Material::GetFloat(int id) const {
    const PropertyValue* value = Lookup(id);
    return value ? value->AsFloat() : 0.0f;
}

int Material::GetInt(int id) const {
    const PropertyValue* value = Lookup(id);
    return value ? value->AsInt() : 0;
}

Vector4 Material::GetVector(int id) const {
    const PropertyValue* value = Lookup(id);
    return value ? value->AsVector() : Vector4::zero();
}

Matrix4x4 Material::GetMatrix(int id) const {
    const PropertyValue* value = Lookup(id);
    // A value of another type reads as identity.
    return value && value->type == PropertyType::Matrix ? value->matrix : Matrix4x4::identity();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const PropertyValue* own = values_.Find(id);
    if (own) return own->type == PropertyType::Texture ? own->texture : nullptr;
    // An unset texture reads as none, though the shader samples its default.
    return nullptr;
}

bool Material::HasProperty(int id) const { return Lookup(id) != nullptr; }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    values_ = other.values_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
    keywordsChanged_ = true;
    // A copied table may hold the same layout count as before: force a fresh resolve.
    resolvedFor_ = nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps the list free of duplicates, so a single erase in DisableKeyword is enough.
    if (IsKeywordEnabled(keyword)) return;
    keywords_.emplace_back(keyword);
    keywordsChanged_ = true;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    keywordsChanged_ = true;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

uint32_t Material::keywordMask() const {
    if (!shader_) return 0;
    if (keywordsChanged_ || keywordShaderVersion_ != shader_->version()) {
        keywordMask_ = shader_->KeywordMask(keywords_);
        keywordShaderVersion_ = shader_->version();
        keywordsChanged_ = false;
    }
    return keywordMask_;
}

int Material::renderQueue() const {
    // Zero counts as a set queue; only negative values defer to the shader. With neither, the
    // queue is 2000.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

const Material::Resolved& Material::Resolve() const {
    const PropertyTable& globals = Shader::globalValues();
    const Shader* shader = shader_.get();
    // A hit needs the same shader at the same version and unchanged layouts of both tables. The
    // null check keeps a material without a shader from matching the initial null in resolvedFor_.
    if (shader == resolvedFor_ && resolvedLayout_ == values_.layoutVersion() &&
        resolvedGlobals_ == globals.layoutVersion() && shader && resolvedShader_ == shader->version())
        return resolved_;
    resolvedFor_ = shader;
    resolvedLayout_ = values_.layoutVersion();
    resolvedGlobals_ = globals.layoutVersion();
    resolved_.properties.clear();
    resolved_.globals.clear();
    if (!shader) return resolved_;
    resolvedShader_ = shader->version();
    // Adds one entry per property in the shader's order, so a caller can walk both lists by the
    // same index.
    for (const ShaderProperty& property : shader->properties()) {
        const PropertyValue* own = values_.Find(property.id);
        resolved_.properties.push_back(own ? own : &property.defaultValue);
    }
    for (const ShaderProperty& global : shader->globals()) {
        const PropertyValue* value = globals.Find(global.id);
        resolved_.globals.push_back(value ? value : &global.defaultValue);
    }
    return resolved_;
}

} // namespace engine
