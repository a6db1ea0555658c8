/*
 * Keeps a wick's drawn length and its sparks at one fill value. OnStart turns the mesh into a
 * world-space path held by a paused tween; SetFillAmount then updates the material, starts or
 * stops the sparks and moves them to a point sampled from that path. Their position jumps at once,
 * while their rotation only gets a target, which OnUpdate approaches frame by frame.
 */
#include "game/phases/capsule/RocketWickController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Polyline.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyId.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {
const int UVFillAmount = engine::PropertyId::Of("_UVFillAmount");
}

void RocketWickController::SetFillAmount(float value) {
    // Saved before the overwrite: UpdateSparksPlaying compares the two to tell a burning wick from
    // one growing back.
    prevAmount = fillAmount;
    fillAmount = value;
    UpdateFillAmount(true);
}

std::vector<engine::Vector3> RocketWickController::GeneratePath(const engine::Mesh& mesh) const {
    std::vector<engine::Vector3> world;
    world.reserve(mesh.vertices().size());
    for (const engine::Vector3& vertex : mesh.vertices()) world.push_back(transform().TransformPoint(vertex));
    return engine::Polyline::Simplify(world, simplifyTolerance);
}

void RocketWickController::OnStart() {
    if (mf && mf->sharedMesh()) points = GeneratePath(*mf->sharedMesh());
    else engine::Log::Error(engine::Format("RocketWickController on '{0}' has no wick mesh; its sparks stay put",
                                           gameObject().name()));
    if (!wickMaterial)
        engine::Log::Error(engine::Format("RocketWickController on '{0}' has no wick material; the wick is drawn whole",
                                          gameObject().name()));
    if (wickParticle) particleBaseRotation = wickParticle->transform().localRotation();
    if (!points.empty()) {
        // Never played: the wick itself must not move along it.
        pathTween = engine::Tweens::Path(transform(), points, 1, engine::PathType::Linear);
        pathTween.Pause();
        pathTween.ForceInit();
    }
    // No interpolation here, so the sparks start out already facing along the wick.
    UpdateFillAmount(false);
}

void RocketWickController::OnUpdate() {
    if (!wickParticle) return;
    engine::Transform& sparks = wickParticle->transform();
    // Each frame covers a share of the turn that is left: at 0.02 s, 0.02 × 25 is half of it.
    sparks.SetLocalRotation(
        engine::Quaternion::Lerp(sparks.localRotation(), targetRotationAngle, engine::Time::deltaTime() * sparkTurnSpeed));
}

void RocketWickController::UpdateFillAmount(bool interpolate) {
    if (wickMaterial) wickMaterial->SetFloat(UVFillAmount, fillAmount);
    if (!wickParticle) return;
    UpdateSparksPlaying();
    // Before the first frame there is no path yet; the start places the sparks.
    if (!pathTween) return;
    engine::Transform& sparks = wickParticle->transform();
    sparks.SetPosition(engine::Tweens::PathGetPoint(pathTween, engine::Mathf::Clamp01(fillAmount + sparkLead)));
    int last = static_cast<int>(points.size()) - 1;
    // With 11 points last is 10, so a fill of 0.55 gives 5.5 and index 5: the sparks face along
    // the segment from point 4 to point 5. The fill is not clamped on its way in, so the bounds on
    // the index keep it inside the array.
    float along = fillAmount * static_cast<float>(last);
    int index = along > 0 ? std::min(static_cast<int>(along), last) : 0;
    targetRotationAngle = SparksRotationAt(index);
    if (!interpolate) sparks.SetLocalRotation(targetRotationAngle);
}

void RocketWickController::UpdateSparksPlaying() {
    // An unchanged fill counts as burning, so a wick held still keeps its sparks.
    if (prevAmount < fillAmount) wickParticle->Stop(true);
    else if (!wickParticle->isPlaying()) wickParticle->Play(true);
    // Growing back to exactly 1 takes the stopping branch above; this lights the sparks again on a
    // whole wick.
    if (fillAmount == 1.0f && !wickParticle->isPlaying()) wickParticle->Play(true);
}

engine::Quaternion RocketWickController::SparksRotationAt(int index) const {
    // The first point has no segment before it, so the rotation saved at the start is used.
    if (index <= 0) return particleBaseRotation;
    engine::Vector3 along = points[index] - points[index - 1];
    return engine::Quaternion::LookRotation(along, engine::Vector3::forward()) * engine::Quaternion::Euler(90, 0, 0);
}
