#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"

namespace engine {

// Where a layer of an animator is. normalizedTime counts loops: 2.25 is a quarter into the
// third loop.
struct AnimatorStateInfo {
    int nameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;
    // Seconds of one loop of the state's clip.
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// Plays an AnimatorController on its object: every frame each layer's state advances by the
// frame time times `speed`, its clip poses the object, the events it passed are sent (once per
// loop), and then the first transition whose conditions hold moves it on.
class Animator final : public Behaviour {
public:
    // The same text always gives the same hash (32-bit FNV-1a).
    static int StringToHash(std::string_view text);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value, std::string_view name = {});
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int hash, int value, std::string_view name = {});
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value, std::string_view name = {});
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash, std::string_view name = {});
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int hash, std::string_view name = {});
    bool HasParameter(int hash) const { return Find(hash) != nullptr; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Jumps to a state at once; layer -1 takes the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    // Advances every layer by `deltaTime` seconds (before `speed`).
    void Update(float deltaTime);

protected:
    void OnUpdate() override;

private:
    struct Parameter {
        int hash;
        AnimatorParameterType type;
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    struct LayerState {
        const AnimatorState* state = nullptr;
        float time = 0;
        // Just entered: events at the very start still fire.
        bool entered = true;
    };

    Parameter* Find(int hash);
    const Parameter* Find(int hash) const;
    // The parameter, or null with a warning (once per parameter) when it is missing or of another type.
    Parameter* Expect(int hash, AnimatorParameterType type, std::string_view name);
    void Enter(LayerState& layer, const AnimatorState& state, float normalizedTime);
    void Sample(const LayerState& layer);
    void SendEvents(const AnimatorState& state, float from, float to, bool includeStart);
    bool Holds(const AnimatorTransition& transition, float from, float to, bool loop) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    const AnimatorTransition* PickTransition(const AnimatorControllerLayer& layer, const LayerState& state, float from,
                                             float to) const;

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    std::vector<Parameter> parameters_;
    std::vector<LayerState> layers_;
    std::vector<int> warned_;
};

} // namespace engine
