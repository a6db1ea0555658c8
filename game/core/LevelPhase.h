#pragma once

#include "engine/core/ObjectTemplate.h"

// One phase of a level definition: the template that carries the phase component. The
// concrete kinds only sort records in the editor; the phase that runs is the template's.
class LevelPhase {
public:
    virtual ~LevelPhase() = default;

    engine::ObjectTemplate phase;
    bool isInWidget = true;

protected:
    LevelPhase() = default;
};

class ChoiceLevelPhase : public LevelPhase {};
class FoilLevelPhase : public LevelPhase {};
class CrashLevelPhase : public LevelPhase {};
class CapsuleLevelPhase : public LevelPhase {};
class LinkLevelPhase : public LevelPhase {};
class StickerLevelPhase : public LevelPhase {};
