#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time).
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

// A curve of keys joined by cubic Hermite segments, held flat before the first key and after the last.
// A segment whose tangent is infinite is stepped: it keeps the earlier key's value up to the next key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both keys: starts and ends at rest.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys.
    float Evaluate(float time) const;
    // Index of the new key, or -1 when a key already sits at that time (keys stay unique and sorted).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Time of the last key, 0 without keys.
    float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
