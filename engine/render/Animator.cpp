/*
 * Plays a controller's states, one current state per layer, and poses the game object from their
 * clips. SetController copies the parameter defaults and enters each layer's default state;
 * setters then change parameters that Update reads. For each layer, Update advances the time,
 * samples the clip, sends the events passed and takes at most one transition. Times are normalized
 * and keep counting across loops, so 2.25 is a quarter into the third loop. Event handlers may
 * call Play or SetController in the middle of an update, which sets the order of its steps.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Bounds the work of one update when the clock jumps far ahead of a short clip.
constexpr int kMaxLoopsPerUpdate = 100;

// The lower bound keeps Update from dividing by zero; a state without a clip counts as one second
// long.
float ClipLength(const AnimatorState& state) { return state.clip ? std::max(state.clip->length, 1e-4f) : 1.0f; }
bool Loops(const AnimatorState& state) { return state.clip && state.clip->loop; }

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == nameHash; }
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// 32-bit FNV-1a. The unsigned type makes overflow wrap as the hash needs, and unsigned char keeps
// bytes above 127 from being sign-extended.
int Animator::StringToHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        parameters_.push_back({p.hash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorControllerLayer& layer : controller_->layers()) {
        // A layer is added even when its default state is missing, because layers_ and the
        // controller's layers share indices. Its state then stays null and Update skips it.
        layers_.push_back({});
        const AnimatorState* start = layer.Find(StringToHash(layer.defaultState));
        if (start) Enter(layers_.back(), *start, 0);
    }
}

Animator::Parameter* Animator::Find(int hash) {
    for (Parameter& p : parameters_)
        if (p.hash == hash) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int hash) const {
    for (const Parameter& p : parameters_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Finds a parameter for a setter, or returns null when it is absent or of another type, so the set
// is dropped with a warning. The getters return zero or false without one.
Animator::Parameter* Animator::Expect(int hash, AnimatorParameterType type, std::string_view name) {
    Parameter* p = Find(hash);
    if (p && p->type == type) return p;
    // Once per parameter, as callers set values every frame.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return nullptr;
    warned_.push_back(hash);
    static const char* kinds[] = {"float", "int", "bool", "trigger"};
    std::string label = name.empty() ? Format("#{0}", hash) : Format("'{0}'", name);
    Log::Warning(Format("Animator on '{0}': no {1} parameter {2}", gameObject().name(), kinds[static_cast<int>(type)], label));
    return nullptr;
}

void Animator::SetFloat(int hash, float value, std::string_view name) {
    if (Parameter* p = Expect(hash, AnimatorParameterType::Float, name)) p->number = value;
}

float Animator::GetFloat(int hash) const {
    const Parameter* p = Find(hash);
    return p && p->type == AnimatorParameterType::Float ? p->number : 0.0f;
}

void Animator::SetInteger(int hash, int value, std::string_view name) {
    if (Parameter* p = Expect(hash, AnimatorParameterType::Int, name)) p->integer = value;
}

int Animator::GetInteger(int hash) const {
    const Parameter* p = Find(hash);
    return p && p->type == AnimatorParameterType::Int ? p->integer : 0;
}

void Animator::SetBool(int hash, bool value, std::string_view name) {
    if (Parameter* p = Expect(hash, AnimatorParameterType::Bool, name)) p->flag = value;
}

bool Animator::GetBool(int hash) const {
    const Parameter* p = Find(hash);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) && p->flag;
}

void Animator::SetTrigger(int hash, std::string_view name) {
    if (Parameter* p = Expect(hash, AnimatorParameterType::Trigger, name)) p->flag = true;
}

void Animator::ResetTrigger(int hash, std::string_view name) {
    if (Parameter* p = Expect(hash, AnimatorParameterType::Trigger, name)) p->flag = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount() || !layers_[layer].state) return info;
    const AnimatorState& state = *layers_[layer].state;
    info.nameHash = state.nameHash;
    info.tagHash = state.tagHash;
    info.normalizedTime = layers_[layer].time;
    info.length = ClipLength(state);
    info.speed = state.speed;
    info.loop = Loops(state);
    return info;
}

// A negative layer searches them all, and the first that has the state plays it; the others are
// left alone.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) return;
    int hash = StringToHash(stateName);
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        if (const AnimatorState* state = controller_->layers()[i].Find(hash)) {
            Enter(layers_[i], *state, normalizedTime);
            return;
        }
    }
    Log::Warning(Format("Animator on '{0}': there is no state '{1}'", gameObject().name(), stateName));
}

void Animator::Enter(LayerState& layer, const AnimatorState& state, float normalizedTime) {
    layer.state = &state;
    layer.time = normalizedTime;
    // Tells the next update to include events at the exact start time, and tells an update already
    // running that the layer was changed under it.
    layer.entered = true;
    Sample(layer);
}

void Animator::Sample(const LayerState& layer) {
    const AnimationClip* clip = layer.state->clip.get();
    if (!clip || !clip->sample) return;
    float t = layer.time;
    // Keeps the fraction of the loop: 2.25 gives 0.25, and -0.25 gives 0.75.
    if (clip->loop) t = t - std::floor(t);
    else t = std::clamp(t, 0.0f, 1.0f);
    // A looping clip at a whole number of loops has just finished one.
    if (clip->loop && t == 0.0f && layer.time > 0.0f) t = 1.0f;
    clip->sample(gameObject(), t);
}

// Sends the events in (from, to], so one on a boundary isn't sent by two updates in a row. The
// start itself counts only just after entering. Time running backwards sends nothing.
void Animator::SendEvents(const AnimatorState& state, float from, float to, bool includeStart) {
    if (!state.clip || state.clip->events.empty() || to < from) return;
    bool loop = state.clip->loop;
    int first = loop ? static_cast<int>(std::floor(from)) : 0;
    int last = loop ? std::min(static_cast<int>(std::floor(to)), first + kMaxLoopsPerUpdate) : 0;
    for (int cycle = first; cycle <= last; ++cycle)
        for (const AnimationEvent& event : state.clip->events) {
            // Going from 0.9 to 1.2 in a looping clip covers cycles 0 and 1. An event at 0.1 is
            // tried at 0.1, which is too early, and at 1.1, which is sent.
            float at = static_cast<float>(cycle) + event.normalizedTime;
            bool passed = (includeStart ? at >= from : at > from) && at <= to;
            if (passed) gameObject().SendMessage(event.functionName);
        }
}

// True when the exit time, if any, is reached and all conditions hold. With neither, the
// transition is taken at once.
bool Animator::Holds(const AnimatorTransition& transition, float from, float to, bool loop) const {
    if (transition.hasExitTime) {
        float exit = transition.exitTime;
        bool reached;
        if (loop && exit < 1.0f) {
            // At that point of every loop: some loop's exit point lies in (from, to].
            float next = std::floor(from) + exit;
            // With exit 0.75, going from 1.7 to 2.1 tests 1.75 and is reached. Going from 1.8 to
            // 2.1 has passed 1.75, so it tests 2.75 and is not.
            if (next <= from) next += 1.0f;
            reached = next <= to;
        } else {
            // Compared with the total time, so an exit of 2.5 on a looping clip waits until
            // halfway through its third loop, and stays reached after that.
            reached = to >= exit;
        }
        if (!reached) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter* p = Find(condition.hash);
        if (!p) return false;
        float value = p->type == AnimatorParameterType::Float ? p->number : static_cast<float>(p->integer);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = p->flag; break;
        case AnimatorConditionMode::IfNot: holds = !p->flag; break;
        case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = p->integer == static_cast<int>(condition.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = p->integer != static_cast<int>(condition.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    // Clears only the triggers of the transition taken. Layers share the parameters, so a later
    // layer no longer sees a trigger used up by an earlier one.
    for (const AnimatorCondition& condition : transition.conditions)
        if (Parameter* p = Find(condition.hash); p && p->type == AnimatorParameterType::Trigger) p->flag = false;
}

// Transitions from any state come before the state's own, and within each list the first that
// holds wins.
const AnimatorTransition* Animator::PickTransition(const AnimatorControllerLayer& layer, const LayerState& state,
                                                   float from, float to) const {
    bool loop = Loops(*state.state);
    for (const AnimatorTransition& transition : layer.anyStateTransitions) {
        // Without this check, a condition that stays true would restart the same state at every
        // update.
        if (!transition.canTransitionToSelf && transition.destination == state.state->name) continue;
        if (Holds(transition, from, to, loop)) return &transition;
    }
    for (const AnimatorTransition& transition : state.state->transitions)
        if (Holds(transition, from, to, loop)) return &transition;
    return nullptr;
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    // Events call into game code, which may play another state or swap the controller.
    std::shared_ptr<const AnimatorController> playing = controller_;
    for (int i = 0; i < layerCount(); ++i) {
        LayerState& layer = layers_[i];
        if (!layer.state) continue;
        const AnimatorState& state = *layer.state;
        float from = layer.time;
        if (!state.timeParameter.empty()) {
            // The parameter sets the time directly, so speed and deltaTime play no part.
            layer.time = GetFloat(StringToHash(state.timeParameter));
        } else {
            float rate = state.speed * (state.speedParameter.empty() ? 1.0f : GetFloat(StringToHash(state.speedParameter)));
            // Seconds become a share of the clip: 0.5 s of a 2 s clip at speed 1 adds 0.25.
            layer.time += deltaTime * speed_ * rate / ClipLength(state);
        }
        bool includeStart = layer.entered;
        // Cleared before any handler can run, so finding it set again below means the layer was
        // entered anew.
        layer.entered = false;
        Sample(layer);
        float to = layer.time;
        SendEvents(state, from, to, includeStart);
        // After a swap, layers_ has been rebuilt and the layer reference is dead, so this check
        // comes before any further use of it. The playing pointer keeps the old state valid until
        // here.
        if (controller_ != playing) return;
        // A handler played a state here, perhaps this same one, so from and to no longer describe
        // the layer.
        if (layer.state != &state || layer.entered) continue;
        const AnimatorControllerLayer& definition = playing->layers()[i];
        const AnimatorTransition* transition = PickTransition(definition, layer, from, to);
        if (!transition) continue;
        const AnimatorState* destination = definition.Find(StringToHash(transition->destination));
        if (!destination) {
            Log::Warning(Format("Animator on '{0}': transition to missing state '{1}'", gameObject().name(),
                                transition->destination));
            continue;
        }
        // Reached only once the destination is known, so a transition to a missing state leaves
        // its triggers set.
        ConsumeTriggers(*transition);
        Enter(layer, *destination, 0);
    }
}

void Animator::OnUpdate() { Update(Time::deltaTime()); }

} // namespace engine
