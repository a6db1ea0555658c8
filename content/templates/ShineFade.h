#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

// Fades the shine's glow and rays with its sparkles' emission: the finish switches only the
// emission off, and the fans must go with it rather than hang over the shelves.
class ShineFade : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<engine::ParticleSystem> sparkles;
    std::vector<std::shared_ptr<engine::Material>> fans;

protected:
    void OnUpdate() override;

private:
    float alpha_ = 1;
};
