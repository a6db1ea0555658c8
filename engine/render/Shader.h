#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertyId.h"
#include "engine/render/PropertyTable.h"
#include "engine/render/RenderResource.h"

namespace engine {

class Texture;

enum class CullMode { Back, Front, Off };
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
enum class CompareFunction { Less, LessEqual, Equal, Always };

struct RenderState {
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    CompareFunction depthTest = CompareFunction::LessEqual;
    BlendMode blend = BlendMode::Opaque;
};

// One draw of a material: GLSL bodies for both stages (the backend adds the version line,
// keyword defines, engine uniforms, property uniforms and vertex inputs in front of them).
struct ShaderPass {
    std::string name;
    std::string vertex;
    std::string fragment;
    RenderState state;
    // The pass draws only while this float property is above zero; -1 draws always.
    int enabledBy = -1;
};

// A named property a shader reads, with the value materials start from.
struct ShaderProperty {
    int id;
    PropertyValue defaultValue;
};

// GLSL passes with the properties they read by name. Material properties are declared with
// defaults; globals are read from the values set with SetGlobal*, whatever a material holds.
class Shader final : public RenderResource {
public:
    static constexpr int kMaxKeywords = 32;

    explicit Shader(std::string name);

    const std::string& name() const { return name_; }

    Shader& AddFloat(std::string_view name, float defaultValue);
    Shader& AddInt(std::string_view name, int defaultValue);
    Shader& AddColor(std::string_view name, Color defaultValue);
    Shader& AddVector(std::string_view name, Vector4 defaultValue);
    Shader& AddMatrix(std::string_view name);
    // Unset, the sampler reads `defaultValue` (white when none is given).
    Shader& AddTexture(std::string_view name, std::shared_ptr<Texture> defaultValue = nullptr);
    Shader& AddGlobal(std::string_view name, PropertyValue defaultValue);
    Shader& AddKeyword(std::string keyword);
    Shader& AddPass(ShaderPass pass);
    Shader& SetRenderQueue(int queue);

    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const std::vector<ShaderProperty>& globals() const { return globals_; }
    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::vector<ShaderPass>& passes() const { return passes_; }
    int renderQueue() const { return renderQueue_; }
    // Index into properties(), or -1.
    int FindProperty(int id) const;
    // Bit i is set when keywords()[i] is among `enabled`.
    uint32_t KeywordMask(const std::vector<std::string>& enabled) const;

    // The registry of shaders by name; the engine's own are there from the start.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Replaces a shader of the same name.
    static void Register(std::shared_ptr<Shader> shader);
    static int PropertyToID(std::string_view name) { return PropertyId::Of(name); }

    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static void SetGlobalInt(int id, int value);
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalColor(std::string_view name, Color value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { SetGlobalMatrix(PropertyToID(name), value); }
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetGlobalTexture(PropertyToID(name), std::move(value));
    }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);

    static float GetGlobalFloat(std::string_view name);
    static int GetGlobalInt(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Color GetGlobalColor(std::string_view name) { return Color(GetGlobalVector(name)); }
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
    static const PropertyTable& globalValues() { return Globals(); }

private:
    static PropertyTable& Globals();
    Shader& Add(std::vector<ShaderProperty>& list, std::string_view name, PropertyValue defaultValue);

    std::string name_;
    std::vector<ShaderProperty> properties_;
    std::vector<ShaderProperty> globals_;
    std::vector<std::string> keywords_;
    std::vector<ShaderPass> passes_;
    int renderQueue_ = 2000;
};

} // namespace engine
