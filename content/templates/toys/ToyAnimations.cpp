#include "content/templates/toys/ToyAnimations.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

struct Pose {
    float lift = 0;
    float roll = 0;
    // Above 1 stretches up and thins, below 1 squashes down and widens; the volume stays.
    float stretch = 1;
};

using PoseAt = std::function<Pose(float t)>;

std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop, PoseAt pose) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->sample = [pose = std::move(pose)](engine::GameObject& target, float t) {
        if (target.transform().childCount() == 0) return;
        engine::Transform& body = *target.transform().GetChild(0);
        const Pose at = pose(t);
        const float wide = 1 / std::sqrt(at.stretch);
        body.SetLocalPosition({0, at.lift, 0});
        body.SetLocalRotation(engine::Quaternion::Euler(0, 0, at.roll));
        body.SetLocalScale({wide, at.stretch, wide});
    };
    return clip;
}

float Wave(float t, float cycles) { return std::sin(2 * Mathf::PI * cycles * t); }

// From rest and back to it, so a toy made mid-scene starts still.
Pose Idle(float t) { return {0.01f * (1 - std::cos(2 * Mathf::PI * t)), 0, 1 + 0.015f * Wave(t, 2)}; }

// A wobble that dies away, as a toy knocked on the table.
Pose Shake(float t) {
    const float fade = 1 - t;
    return {0, 9 * Wave(t, 3) * fade, 1 + 0.05f * Wave(t, 2) * fade};
}

// Crouch, jump, land with a squash.
Pose Hop(float t) {
    if (t < 0.2f) return {0, 0, 1 - 0.15f * std::sin(Mathf::PI * t / 0.2f)};
    if (t < 0.75f) {
        const float air = (t - 0.2f) / 0.55f;
        return {0.3f * std::sin(Mathf::PI * air), 0, 1 + 0.1f * std::sin(Mathf::PI * air)};
    }
    return {0, 0, 1 - 0.12f * std::sin(Mathf::PI * (t - 0.75f) / 0.25f)};
}

// Landing in the room: flattened, then a springy rebound.
Pose Squash(float t) { return {0, 0, 1 - 0.28f * std::sin(Mathf::PI * t) * (1 - 0.5f * t)}; }

} // namespace

// One for every toy: a controller is read-only once made, and the toys' animators keep their own state.
std::shared_ptr<const engine::AnimatorController> ToyAnimations::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>("ToyBody");
        controller->AddState("idle", Clip("idle", 2.0f, true, Idle));
        struct Reaction {
            const char* trigger;
            float length;
            Pose (*pose)(float);
        };
        for (const Reaction& reaction : {Reaction{"shake", 0.5f, Shake}, Reaction{"complete", 0.7f, Hop},
                                         Reaction{"jumpDown", 0.45f, Squash}}) {
            controller->AddTrigger(reaction.trigger);
            controller->AddState(reaction.trigger, Clip(reaction.trigger, reaction.length, false, reaction.pose));
            controller->AddAnyStateTransition(reaction.trigger)
                .When(reaction.trigger, engine::AnimatorConditionMode::If)
                .canTransitionToSelf = true;
            controller->AddTransition(reaction.trigger, "idle").AtExitTime(1);
        }
        return controller;
    }();
    return shared;
}
