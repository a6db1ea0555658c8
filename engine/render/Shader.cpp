/*
 * Builds shader descriptions through chained calls and keeps two process-wide stores: shaders by
 * name and global property values by id. Material properties and globals are declared through one
 * helper into separate lists, while the values set with SetGlobal* live in a table that belongs to
 * no single shader. Both stores are created on first use and never deleted, so they stay usable
 * while other statics are destroyed. Changes to properties, keywords or passes also call Touch();
 * setting the render queue does not.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<Shader>> byName;
};

Registry& Shaders() {
    static Registry* registry = [] {
        auto* created = new Registry;
        // std::move is only a cast here: the pointer is emptied inside the assignment, after
        // name() has supplied the key.
        for (auto& shader : BuiltinShaders::Create()) created->byName[shader->name()] = std::move(shader);
        return created;
    }();
    return *registry;
}

} // namespace

Shader::Shader(std::string name) : name_(std::move(name)) {}

Shader& Shader::Add(std::vector<ShaderProperty>& list, std::string_view name, PropertyValue defaultValue) {
    int id = PropertyToID(name);
    auto existing = std::find_if(list.begin(), list.end(), [id](const ShaderProperty& p) { return p.id == id; });
    // Declaring a name again replaces its default in place, so indices from FindProperty stay
    // valid and no id appears twice in a list.
    if (existing != list.end()) existing->defaultValue = std::move(defaultValue);
    else list.push_back({id, std::move(defaultValue)});
    Touch();
    return *this;
}

Shader& Shader::AddFloat(std::string_view name, float defaultValue) {
    return Add(properties_, name, PropertyValue::Float(defaultValue));
}

Shader& Shader::AddInt(std::string_view name, int defaultValue) {
    return Add(properties_, name, PropertyValue::Int(defaultValue));
}

Shader& Shader::AddColor(std::string_view name, Color defaultValue) {
    return Add(properties_, name, PropertyValue::FromColor(defaultValue));
}

Shader& Shader::AddVector(std::string_view name, Vector4 defaultValue) {
    return Add(properties_, name, PropertyValue::Vector(defaultValue));
}

Shader& Shader::AddMatrix(std::string_view name) {
    return Add(properties_, name, PropertyValue::FromMatrix(Matrix4x4::identity()));
}

Shader& Shader::AddTexture(std::string_view name, std::shared_ptr<Texture> defaultValue) {
    if (!defaultValue) defaultValue = Texture2D::white();
    return Add(properties_, name, PropertyValue::FromTexture(std::move(defaultValue)));
}

Shader& Shader::AddGlobal(std::string_view name, PropertyValue defaultValue) {
    // A null texture becomes white, as in AddTexture; other types pass through unchanged.
    if (defaultValue.type == PropertyType::Texture && !defaultValue.texture) defaultValue.texture = Texture2D::white();
    return Add(globals_, name, std::move(defaultValue));
}

Shader& Shader::AddKeyword(std::string keyword) {
    // Checked before the limit, so repeating a keyword on a full shader is no error.
    if (std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end()) return *this;
    // KeywordMask gives each keyword one bit of a uint32_t, so a 33rd would have none; it is
    // logged and dropped.
    if (keywords_.size() >= kMaxKeywords) {
        Log::Error(Format("Shader '{0}': keyword {1} is one more than the {2} a shader can have", name_, keyword, kMaxKeywords));
        return *this;
    }
    keywords_.push_back(std::move(keyword));
    Touch();
    return *this;
}

Shader& Shader::AddPass(ShaderPass pass) {
    passes_.push_back(std::move(pass));
    Touch();
    return *this;
}

Shader& Shader::SetRenderQueue(int queue) {
    renderQueue_ = queue;
    return *this;
}

int Shader::FindProperty(int id) const {
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Bits follow the shader's declaration order, not that of enabled, and undeclared names are
// ignored: with A, B, C declared, enabling C, X and A gives 4 + 1 = 5.
uint32_t Shader::KeywordMask(const std::vector<std::string>& enabled) const {
    uint32_t mask = 0;
    for (size_t i = 0; i < keywords_.size(); ++i)
        if (std::find(enabled.begin(), enabled.end(), keywords_[i]) != enabled.end()) mask |= 1u << i;
    return mask;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders().byName;
    if (auto it = shaders.find(std::string(name)); it != shaders.end()) return it->second;
    Log::Warning(Format("Shader '{0}' not found", name));
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    // Holders of a replaced shader keep the old one through their shared_ptr; only later Find
    // calls return the new one.
    Shaders().byName[shader->name()] = std::move(shader);
}

PropertyTable& Shader::Globals() {
    static PropertyTable* globals = new PropertyTable;
    return *globals;
}

void Shader::SetGlobalFloat(int id, float value) { Globals().SetFloat(id, value); }
void Shader::SetGlobalInt(int id, int value) { Globals().SetInt(id, value); }
void Shader::SetGlobalVector(int id, Vector4 value) { Globals().SetVector(id, value); }
void Shader::SetGlobalColor(int id, Color value) { Globals().SetColor(id, value); }
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) { Globals().SetMatrix(id, value); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) { Globals().SetTexture(id, std::move(value)); }

float Shader::GetGlobalFloat(std::string_view name) {
    // Only set values are looked up: a default declared with AddGlobal is not consulted, so an
    // unset name gives 0.
    const PropertyValue* value = Globals().Find(PropertyToID(name));
    return value ? value->AsFloat() : 0.0f;
}

int Shader::GetGlobalInt(std::string_view name) {
    const PropertyValue* value = Globals().Find(PropertyToID(name));
    return value ? value->AsInt() : 0;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const PropertyValue* value = Globals().Find(PropertyToID(name));
    return value ? value->AsVector() : Vector4::zero();
}

Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
    const PropertyValue* value = Globals().Find(PropertyToID(name));
    // A value of another type gives identity rather than being converted.
    return value && value->type == PropertyType::Matrix ? value->matrix : Matrix4x4::identity();
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
    const PropertyValue* value = Globals().Find(PropertyToID(name));
    // An unset global gives null here, not the white used for declared defaults.
    return value && value->type == PropertyType::Texture ? value->texture : nullptr;
}

} // namespace engine
