#pragma once

#include "engine/core/Transform.h"
#include "engine/event/Event.h"

class LevelPhase;

// What the level launch drives every phase through: Initialize, a subscription to
// OnComplete, Play; End once it completed; Clear when the level is over or restarts.
class ILevelPhase {
public:
    virtual ~ILevelPhase() = default;

    virtual engine::Transform& Transform() = 0;
    virtual engine::Event<>& OnComplete() = 0;
    virtual void Initialize(const LevelPhase& levelPhase) = 0;
    virtual void Play() = 0;
    virtual void End() = 0;
    virtual void Clear() = 0;
};

// The themed variants hosted by the foil, crash and capsule dispatchers.
class IFoilPhase : public ILevelPhase {};
class ICrashPhase : public ILevelPhase {};

class ICapsulePhase : public ILevelPhase {
public:
    virtual engine::Event<>& OnEpicDiscard() = 0;
    virtual engine::Event<>& OnCapsuleOpened() = 0;
};
