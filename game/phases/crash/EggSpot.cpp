/*
 * Turns the shell's holder, either by one frame of spin or by a tween to a given angle.
 */
#include "game/phases/crash/EggSpot.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void EggSpot::OnCreate() { transform_ = &transform(); }

void EggSpot::UpdateRotation(engine::Vector2 step) {
    // Scaling by frame time keeps the speed independent of frame rate: a curve value of 90 at
    // strength 1 turns 1.8 degrees in 0.02 s.
    float degrees = rotationCurve.Evaluate(step.x) * engine::Time::deltaTime() * rotationStrength;
    transform_->Rotate(engine::Vector3::up() * degrees);
}

engine::Tween EggSpot::RotateTo(engine::Vector3 endAngle, float duration) {
    return engine::Tweens::Rotate(*transform_, endAngle, duration).SetEase(engine::Ease::InOutQuad);
}
