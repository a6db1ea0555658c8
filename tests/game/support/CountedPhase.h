#pragma once

#include <functional>

#include "game/core/ILevelPhase.h"
#include "game/core/LevelPhase.h"

namespace gametest {

// Initialises and plays `phase`, counting each completion in `completions` and then calling
// `onComplete` (if set at that time): both are read when the phase completes, so a test may
// set them after the start.
void PlayCounted(ILevelPhase& phase, const LevelPhase& record, int& completions, const std::function<void()>& onComplete);

} // namespace gametest
