/*
 * Puts together the opening capsule's animator and the clip that can serve as its hiding state.
 * The caller drives the first state through a float and leaves it with a trigger.
 */
#include "content/templates/CapsuleOpeningController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

using engine::AnimationClip;

std::shared_ptr<engine::AnimatorController> CapsuleOpeningController::Build(std::string name,
                                                                            std::shared_ptr<const AnimationClip> opening,
                                                                            std::shared_ptr<const AnimationClip> hiding) {
    auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
    controller->AddFloat(kTime);
    controller->AddTrigger(kHide);
    // The float sets the pose directly, so the opening can stop or run backwards with its value.
    controller->AddState(kOpeningState, std::move(opening)).timeParameter = kTime;
    controller->AddState(kHiddenState, std::move(hiding));
    controller->AddAnyStateTransition(kHiddenState).When(kHide, engine::AnimatorConditionMode::If);
    return controller;
}

std::shared_ptr<const AnimationClip> CapsuleOpeningController::Shrink(std::string path, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Shrink " + path;
    clip->length = seconds;
    clip->loop = false;
    // The path is captured by value because the clip outlives this call.
    clip->sample = [path](engine::GameObject& target, float t) {
        engine::Transform* child = target.transform().Find(path);
        if (!child) return;
        float scale = 1 - engine::EaseValue(engine::Ease::InBack, t, 2.5f);
        // InBack dips below 0 at first: an eased -0.1 gives scale 1.1. The clamp keeps a result
        // past 1 from turning the child inside out.
        child->SetLocalScale(engine::Vector3::one() * std::max(scale, 0.0f));
    };
    return clip;
}
