#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Calls the method registered under `functionName` on the animated object's behaviours when
// the state's time passes `normalizedTime` (0-1 within one loop).
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;
};

// An animation written in code: `sample` poses the animated object (transforms, material
// values) at a normalized time, 0 at the start of the clip and 1 at its end.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::function<void(GameObject& target, float normalizedTime)> sample;
    std::vector<AnimationEvent> events;
};

} // namespace engine
