#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/interface/SoundData.h"
#include "game/phases/capsule/Capsule.h"
#include "game/phases/capsule/CapsuleVariantFrame.h"

// The capsule as most themes show it: holding opens it, letting go closes it again, taps push
// it open in bursts; past the threshold it opens by itself with a pop, and the toy's parts
// drop out of it.
class StandartCapsulePhase : public CapsuleVariantFrame {
public:
    engine::Ref<Capsule> capsule;
    float openFxTime = 0.9f;
    // Optional: the built-in capsule hold hum and pop stand in.
    std::shared_ptr<SoundData> holdSound;
    std::shared_ptr<SoundData> openSound;

    void Play() override;

protected:
    void OnUpdate() override;

    float OpeningTime() const override { return capsule ? capsule->CurrentAnimationTime() : 0; }
    void AddOpeningTime(float addTime) override;
    engine::Transform* CapsuleTransform() const override { return capsule ? &capsule->transform() : nullptr; }
    engine::Transform* ToysPoint() const override { return capsule ? capsule->ToysPoint() : nullptr; }
    void HideCapsuleShell() override;
    void SetHoldSound() override;
    void ReachThreshold() override { isCapsuleOpenDetected = true; }
    void ReleaseHoldSound(bool pastThreshold) override;
    void BeforeLoot() override;

private:
    void StepAfterThreshold();
    void ActivateOpenFx();
};
