#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSystem;

enum class LightShadows { None, Hard, Soft };

// A directional light shining along its transform's forward. The first one enabled lights
// the scene; with shadows on, it renders a shadow map of the casters the cameras see.
class Light final : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    // 0 leaves shadowed areas lit, 1 gives them the full shadow colour.
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    int shadowResolution() const { return shadowResolution_; }
    void SetShadowResolution(int pixels) { shadowResolution_ = pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::white();
    float intensity_ = 1;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1;
    int shadowResolution_ = 1024;
    RenderSystem* system_ = nullptr;
};

} // namespace engine
