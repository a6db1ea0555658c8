/*
 * Poses a marker by scale alone through four states: two loops, "shown" and "hidden", and two
 * one-shot clips that lead into them. Each clip wraps a plain curve of t from 0 to 1, and the
 * curves meet in value where one state normally follows another.
 */
#include "content/templates/rooms/PlaceMarkerAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Mathf = engine::Mathf;

namespace {

// Zero scale would leave the marker's matrices singular; this is out of sight.
constexpr float kGone = 0.001f;

using ScaleAt = float (*)(float t);

// The clip captures only the curve and looks the child up on each sample, so one clip can serve
// many markers. A target without children is left alone.
std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop, ScaleAt scale) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->sample = [scale](engine::GameObject& target, float t) {
        if (target.transform().childCount() == 0) return;
        target.transform().GetChild(0)->SetLocalScale(engine::Vector3::one() * scale(t));
    };
    return clip;
}

float Breathe(float t) { return 1 + 0.05f * std::sin(2 * Mathf::PI * t); }

// A little swell, then gone.
float PopOut(float t) {
    // The rise ends at 1 + 0.18 = 1.18, exactly where the shrink below starts, so there is no jump
    // at t = 0.35.
    if (t < 0.35f) return 1 + 0.18f * std::sin(Mathf::PI * 0.5f * t / 0.35f);
    return std::max(kGone, 1.18f * (1 - Mathf::SmoothStep(0, 1, (t - 0.35f) / 0.65f)));
}

float Gone(float) { return kGone; }

// Out of nothing past its size, and a settling wobble back to it.
float PopIn(float t) {
    // Both halves give 1.2 at t = 0.5. The wobble then dips to about 0.93 two thirds of the way
    // through the settling and ends at 1, where `Breathe` begins.
    if (t < 0.5f) return std::max(kGone, 1.2f * Mathf::SmoothStep(0, 1, t / 0.5f));
    const float settle = (t - 0.5f) / 0.5f;
    return 1 + 0.2f * std::cos(Mathf::PI * 1.5f * settle) * (1 - settle);
}

} // namespace

std::shared_ptr<const engine::AnimatorController> PlaceMarkerAnimations::Controller() {
    // Built on the first call and shared by every caller after it.
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>("PlaceMarker");
        controller->AddTrigger("hide");
        controller->AddTrigger("show");
        controller->AddState("shown", Clip("shown", 1.6f, true, Breathe));
        controller->AddState("hide", Clip("hide", 0.3f, false, PopOut));
        controller->AddState("hidden", Clip("hidden", 1, true, Gone));
        controller->AddState("show", Clip("show", 0.4f, false, PopIn));
        for (const char* trigger : {"hide", "show"})
            controller->AddAnyStateTransition(trigger).When(trigger, engine::AnimatorConditionMode::If);
        // Each one-shot hands over to its loop when it has played to the end; without this step
        // "hide" would not reach the state that holds the marker at `kGone`.
        controller->AddTransition("hide", "hidden").AtExitTime(1);
        controller->AddTransition("show", "shown").AtExitTime(1);
        return controller;
    }();
    return shared;
}
