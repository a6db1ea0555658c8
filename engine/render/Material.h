#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertyTable.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// Render queues: lower draws first; above GeometryLast counts as transparent.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int GeometryLast = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

// A shader with its own table of named values. Every value reads back exactly as written,
// whether or not the shader uses that name; unwritten names read the shader's default.
// Share one between renderers through shared_ptr; copy it for a variation.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = "");
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique to this material (a copy gets its own), so caches never mistake one for another.
    uint64_t serial() const { return serial_; }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId::Of(name), value); }
    void SetFloat(int id, float value);
    void SetInt(std::string_view name, int value) { SetInt(PropertyId::Of(name), value); }
    void SetInt(int id, int value);
    void SetColor(std::string_view name, Color value) { SetColor(PropertyId::Of(name), value); }
    void SetColor(int id, Color value);
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyId::Of(name), value); }
    void SetVector(int id, Vector4 value);
    void SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(PropertyId::Of(name), value); }
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { SetTexture(PropertyId::Of(name), std::move(value)); }
    void SetTexture(int id, std::shared_ptr<Texture> value);

    float GetFloat(std::string_view name) const { return GetFloat(PropertyId::Of(name)); }
    float GetFloat(int id) const;
    int GetInt(std::string_view name) const { return GetInt(PropertyId::Of(name)); }
    int GetInt(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyId::Of(name)); }
    Color GetColor(int id) const { return Color(GetVector(id)); }
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyId::Of(name)); }
    Vector4 GetVector(int id) const;
    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(PropertyId::Of(name)); }
    Matrix4x4 GetMatrix(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyId::Of(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // The shader declares it or a value was written.
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId::Of(name)); }
    bool HasProperty(int id) const;
    // Takes every value, keyword and the queue of another material; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }
    // The enabled keywords as a mask over the shader's own keyword list.
    uint32_t keywordMask() const;

    // The shader's queue until one is set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    const PropertyTable& values() const { return values_; }

    // What each of the shader's properties and globals reads for this material, in the
    // shader's order (a value written with another type is read as the shader's type). Valid
    // until the next write of a new name, here or to the globals; Resolve() refreshes it.
    struct Resolved {
        std::vector<const PropertyValue*> properties;
        std::vector<const PropertyValue*> globals;
    };
    const Resolved& Resolve() const;

private:
    const PropertyValue* Lookup(int id) const;

    std::string name_;
    uint64_t serial_;
    std::shared_ptr<Shader> shader_;
    PropertyTable values_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;

    mutable Resolved resolved_;
    mutable uint64_t resolvedLayout_ = ~0ull, resolvedGlobals_ = ~0ull, resolvedShader_ = ~0ull;
    mutable const Shader* resolvedFor_ = nullptr;
    mutable uint32_t keywordMask_ = 0;
    mutable uint64_t keywordShaderVersion_ = ~0ull;
    mutable bool keywordsChanged_ = true;
};

} // namespace engine
