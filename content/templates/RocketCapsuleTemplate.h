#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

class AnimationReceiver;
class RocketCapsule;

// The toy rocket: a finned body ("Body") on its fins over a curling fuse ("Wick", with its
// sparks), its exhaust under the nozzle and a launch burst on the pad. Root: `RocketCapsule`,
// the animator ("time" trembles it, trigger "open" launches it, "hide" shrinks the body away)
// and an `AnimationReceiver` relaying the launch's event "ActivateOpenFx" to the phase.
class RocketCapsuleTemplate {
public:
    static constexpr const char* kLaunchState = "Launch";
    static constexpr float kLaunchLength = 1.6f;
    // Of the launch clip: the rocket is well up and away.
    static constexpr float kOpenFxTime = 0.5f;

    // What the rocket phase is wired to.
    struct Parts {
        engine::GameObject& root;
        RocketCapsule& rocket;
        engine::ParticleSystem& wickSparks;
        engine::ParticleSystem& fire;
        engine::ParticleSystem& launchBurst;
        AnimationReceiver& relay;
    };

    // Into the current construction scope; `openFxTarget` (the phase, on the template's root)
    // receives "ActivateOpenFx" and may be set later through `relay.target`.
    static Parts Build(engine::Component* openFxTarget = nullptr);
};
