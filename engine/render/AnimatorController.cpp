/*
 * Builds the graph of layers, states, transitions and parameters that an Animator plays. Names are
 * hashed with Animator::StringToHash as they are added, so parameters and states are matched here
 * by integer. Layers, states and transitions are appended to deques, which keeps earlier
 * references valid while content goes on building. A layer, and the state a transition leaves
 * from, must exist before they are used, or the call throws; a destination is kept as plain text
 * and not checked here, so it may be added later.
 */
#include "engine/render/AnimatorController.h"

#include <stdexcept>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, AnimatorConditionMode mode, float threshold) {
    // The parameter is not looked up, so conditions can be written before it is declared.
    // Returning *this lets calls chain, each adding one more condition that must hold.
    conditions.push_back({mode, std::string(parameter), Animator::StringToHash(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

// Linear search that returns the first match, so with two states of one name the later one is not
// found by hash.
const AnimatorState* AnimatorControllerLayer::Find(int nameHash) const {
    for (const AnimatorState& state : states)
        if (state.nameHash == nameHash) return &state;
    return nullptr;
}

// This layer is what makes the default argument layer = 0 valid on a new controller.
AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) { AddLayer("Base Layer"); }

void AnimatorController::AddParameter(AnimatorParameter parameter) {
    for (AnimatorParameter& existing : parameters_)
        if (existing.hash == parameter.hash) {
            // Declaring a name again replaces the whole entry, type and default included, and
            // keeps its position: AddInt("Speed") after AddFloat("Speed") leaves one Int.
            existing = std::move(parameter);
            return;
        }
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    // Hashed on its own line because the next one moves the name away.
    int hash = Animator::StringToHash(name);
    AnimatorParameter parameter{std::move(name), hash, AnimatorParameterType::Float};
    parameter.defaultFloat = defaultValue;
    AddParameter(std::move(parameter));
}

void AnimatorController::AddInt(std::string name, int defaultValue) {
    int hash = Animator::StringToHash(name);
    AnimatorParameter parameter{std::move(name), hash, AnimatorParameterType::Int};
    parameter.defaultInt = defaultValue;
    AddParameter(std::move(parameter));
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    int hash = Animator::StringToHash(name);
    AnimatorParameter parameter{std::move(name), hash, AnimatorParameterType::Bool};
    parameter.defaultBool = defaultValue;
    AddParameter(std::move(parameter));
}

void AnimatorController::AddTrigger(std::string name) {
    int hash = Animator::StringToHash(name);
    AddParameter({std::move(name), hash, AnimatorParameterType::Trigger});
}

int AnimatorController::AddLayer(std::string name) {
    layers_.push_back({});
    layers_.back().name = std::move(name);
    // Layer 0 comes from the constructor, so the first call by content returns 1.
    return static_cast<int>(layers_.size()) - 1;
}

// Bounds check shared by the methods that take a layer index; it throws std::out_of_range before
// anything is changed.
AnimatorControllerLayer& AnimatorController::Layer(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        throw std::out_of_range(Format("Animator controller '{0}' has no layer {1}", name_, layer));
    return layers_[layer];
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            std::string tag, int layer) {
    AnimatorControllerLayer& target = Layer(layer);
    // The name is copied here, and hashed below, before it is moved into the state.
    if (target.defaultState.empty()) target.defaultState = name;
    target.states.push_back({});
    AnimatorState& state = target.states.back();
    state.nameHash = Animator::StringToHash(name);
    state.tagHash = Animator::StringToHash(tag);
    state.name = std::move(name);
    state.tag = std::move(tag);
    state.clip = std::move(clip);
    return state;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string destination, int layer) {
    AnimatorControllerLayer& target = Layer(layer);
    int hash = Animator::StringToHash(from);
    for (AnimatorState& state : target.states)
        if (state.nameHash == hash) return state.AddTransition(std::move(destination));
    // Reached when no state on this layer has the name; a state of that name on another layer does
    // not count.
    throw std::invalid_argument(Format("Animator controller '{0}' has no state '{1}'", name_, from));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination, int layer) {
    AnimatorControllerLayer& target = Layer(layer);
    target.anyStateTransitions.push_back({});
    target.anyStateTransitions.back().destination = std::move(destination);
    return target.anyStateTransitions.back();
}

void AnimatorController::SetDefaultState(std::string name, int layer) { Layer(layer).defaultState = std::move(name); }

} // namespace engine
