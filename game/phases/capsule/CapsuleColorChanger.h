#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/phases/capsule/ICapsuleBehaviour.h"

namespace engine {
class Material;
class Object;
} // namespace engine

// Blends shared material colours with the capsule's opening; past `executeTime` it lets go and
// fades them back to their start colours.
class CapsuleColorChanger : public engine::Behaviour, public ICapsuleBehaviour {
public:
    static constexpr float kResetDuration = 0.1f;

    // One colour of a shared material, so every renderer using it changes together.
    struct MaterialProperty {
        std::shared_ptr<engine::Material> material;
        std::string propertyName = "_Color";
        engine::Color startColor;
        engine::Color endColor;

        void UpdateColor(float time) const;
        // At once, or over kResetDuration by a tween bound to `owner`.
        void Reset(const engine::Object& owner, bool immediate) const;
    };

    float executeTime = 0.7f;
    std::vector<MaterialProperty> materialProperties;

    bool IsExecuted() const override { return isExecuted; }
    void Execute(float time) override;

protected:
    void OnCreate() override;
    // The materials are shared assets: leaving them blended would leave every user blended.
    void OnDisable() override;

private:
    bool isExecuted = false;
};
