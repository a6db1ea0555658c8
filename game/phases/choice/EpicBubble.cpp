/*
 * Shows a rounded percentage on a label and scales its body in with a short overshoot, or out to
 * nothing. The rest scale is read once on creation, and both steps of the pop are measured from
 * it.
 */
#include "game/phases/choice/EpicBubble.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"

void EpicBubble::OnCreate() { startScale = transform().localScale(); }

void EpicBubble::Show(float percent) {
    // A shrink still running ends first, so the pop always starts from scale 0.
    scaleTweener.Kill(true);
    // Rounds to the nearest whole number, halves away from zero: 12.5 shows as "13%".
    if (percentTMP) percentTMP->SetText(std::to_string(std::lround(percent)) + "%");
    if (!scaleBody) return;
    // With a rest scale of 1 the body grows to 1.1 in 0.2 s and settles back to 1 in another 0.1
    // s.
    scaleTweener = engine::Tweens::Sequence(*this)
                       .Append(engine::Tweens::Scale(*scaleBody, startScale * kPopScale, kPopDuration))
                       .Append(engine::Tweens::Scale(*scaleBody, startScale, kSettleDuration));
}

void EpicBubble::Hide(bool immediate) {
    if (!scaleBody) return;
    if (immediate) {
        scaleBody->SetLocalScale(engine::Vector3::zero());
        return;
    }
    scaleTweener = engine::Tweens::Scale(*scaleBody, 0, kHideDuration);
}
