/*
 * Attaches the counter before Play, so a completion raised inside Play counts too; `completions`
 * and `onComplete` must outlive the handler.
 */
#include "tests/game/support/CountedPhase.h"

namespace gametest {

void PlayCounted(ILevelPhase& phase, const LevelPhase& record, int& completions, const std::function<void()>& onComplete) {
    phase.Initialize(record);
    phase.OnComplete().Add([&completions, &onComplete] {
        ++completions;
        if (onComplete) onComplete();
    });
    phase.Play();
}

} // namespace gametest
