/*
 * Builds a sequence that scales to kOvershoot and then to the requested end.
 */
#include "game/interface/ScalePop.h"

#include "engine/tween/Tweens.h"

namespace UI {

engine::TweenSequence ScalePop::Play(engine::Transform& transform, float peakTime, float end, float endTime,
                                     float delay) {
    engine::TweenSequence pop = engine::Tweens::Sequence(transform);
    // A delay of 0.5, peakTime 0.2 and endTime 0.1 make a sequence of 0.8 in all.
    if (delay > 0) pop.AppendInterval(delay);
    pop.Append(engine::Tweens::Scale(transform, kOvershoot, peakTime));
    pop.Append(engine::Tweens::Scale(transform, end, endTime));
    return pop;
}

} // namespace UI
