#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash;
    AnimatorParameterType type;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If: a bool is true or a trigger is set; IfNot: a bool is false; Greater, Less: a float or
// int against the threshold; Equals, NotEqual: an int against it.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode;
    std::string parameter;
    int hash;
    float threshold = 0;
};

// A move to another state once every condition holds and, with an exit time, once the state
// has played that far (for looping clips below 1: at that point of every loop). The triggers
// in its conditions are consumed when it fires.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    // For transitions from any state.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string_view parameter, AnimatorConditionMode mode, float threshold = 0);
    AnimatorTransition& AtExitTime(float normalizedTime);
};

struct AnimatorState {
    std::string name;
    int nameHash;
    std::string tag;
    int tagHash;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    // A float parameter that multiplies the speed, when named.
    std::string speedParameter;
    // A float parameter that sets the normalized time instead of the clock, when named.
    std::string timeParameter;
    std::deque<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string destination);
};

struct AnimatorControllerLayer {
    std::string name;
    std::deque<AnimatorState> states;
    std::string defaultState;
    std::deque<AnimatorTransition> anyStateTransitions;

    const AnimatorState* Find(int nameHash) const;
};

// States and transitions over shared parameters, built in code by content. References
// returned by the Add functions stay valid as more are added.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "");

    const std::string& name() const { return name_; }

    void AddFloat(std::string name, float defaultValue = 0);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // Layer 0 exists from the start; returns the new layer's index.
    int AddLayer(std::string name);
    // The first state added to a layer is its default until another is set.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string tag = "",
                            int layer = 0);
    AnimatorTransition& AddTransition(std::string_view from, std::string destination, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string destination, int layer = 0);
    void SetDefaultState(std::string name, int layer = 0);
    const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }

private:
    void AddParameter(AnimatorParameter parameter);
    AnimatorControllerLayer& Layer(int layer);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorControllerLayer> layers_;
};

} // namespace engine
