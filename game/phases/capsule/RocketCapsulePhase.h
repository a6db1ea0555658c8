#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/interface/SoundData.h"
#include "game/phases/capsule/CapsuleVariantFrame.h"
#include "game/phases/capsule/RocketCapsule.h"

namespace engine {
class ParticleSystem;
}

// The capsule as a toy rocket: holding or tapping burns its wick down; at the threshold it
// launches. Its opening comes only from ActivateOpenFx, which the template binds to the launch
// (an animation event): the open effect, and a second later the hand-out of the standard capsule.
class RocketCapsulePhase : public CapsuleVariantFrame {
public:
    static constexpr float kFullOpenDelay = 1;

    engine::Ref<RocketCapsule> capsule;
    float destroyRocketTime = 1;
    engine::Ref<engine::ParticleSystem> rocketFire;
    engine::Ref<engine::ParticleSystem> wickParticle;
    engine::Ref<engine::ParticleSystem> rocketLaunchedParticle;
    // Required: the rocket has no built-in hold sound.
    std::shared_ptr<SoundData> holdSound;
    std::shared_ptr<SoundData> launchSound;

    void Initialize(const LevelPhase& levelPhase) override;
    void End() override;
    // The launch; once.
    void OpenCapsule();
    engine::Sequence DelayedVibro();
    // Bound in the template; the only way to the full opening.
    void ActivateOpenFx();

protected:
    void OnUpdate() override;

    float OpeningTime() const override { return capsule ? capsule->CurrentAnimationTime() : 0; }
    void AddOpeningTime(float addTime) override;
    engine::Transform* CapsuleTransform() const override { return capsule ? &capsule->transform() : nullptr; }
    engine::Transform* ToysPoint() const override { return capsule ? capsule->ToysPoint() : nullptr; }
    void HideCapsuleShell() override;
    void SetHoldSound() override;
    void ReachThreshold() override;
    void ReleaseHoldSound(bool) override;

private:
    void FullOpen();
};
