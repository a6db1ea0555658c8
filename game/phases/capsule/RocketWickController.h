#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class ParticleSystem;
} // namespace engine

// A burning wick: its material draws it up to the fill, and its sparks ride just ahead of the
// fill along the wick's path, burning while it shortens and out while it grows back.
class RocketWickController : public engine::Behaviour {
public:
    static constexpr float simplifyTolerance = 0.0025f;
    // The sparks sit this fraction of the path ahead of the fill.
    static constexpr float sparkLead = 0.1f;
    static constexpr float sparkTurnSpeed = 25;

    // Optional: a wick without sparks still draws its fill.
    engine::Ref<engine::ParticleSystem> wickParticle;
    // Its vertices, in stored order, run from the burnt end to the full end.
    engine::Ref<engine::MeshFilter> mf;
    // Draws the wick up to its float "_UVFillAmount".
    std::shared_ptr<engine::Material> wickMaterial;

    // How much of the wick is left: 1 whole, 0 burnt.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // The mesh's vertices in world space through this object's transform, in order, with the
    // points that add nothing to the line dropped.
    std::vector<engine::Vector3> GeneratePath(const engine::Mesh& mesh) const;

    const std::vector<engine::Vector3>& Points() const { return points; }
    engine::Quaternion TargetRotation() const { return targetRotationAngle; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateFillAmount(bool interpolate);
    void UpdateSparksPlaying();
    engine::Quaternion SparksRotationAt(int index) const;

    float fillAmount = 1;
    std::vector<engine::Vector3> points;
    engine::Quaternion particleBaseRotation;
    float prevAmount = 0;
    // Paused for good: only sampled by fraction of the path's length.
    engine::Tween pathTween;
    engine::Quaternion targetRotationAngle;
};
