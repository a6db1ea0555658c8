/*
 * Moves one shared alpha toward 1 or 0 at a steady rate and writes it to the fan materials.
 */
#include "content/templates/ShineFade.h"

#include <algorithm>

#include "engine/time/Time.h"

void ShineFade::OnUpdate() {
    const float target = sparkles && sparkles->emission().enabled ? 1.0f : 0.0f;
    // The clamps below land exactly on the target, so this equality is reached.
    if (alpha_ == target) return;
    const float step = engine::Time::deltaTime() / kFadeSeconds;
    alpha_ = target > alpha_ ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    for (const auto& fan : fans) fan->SetColor("_Color", engine::Color(1, 1, 1, alpha_));
}
