#pragma once

class MathfUtility {
public:
    // Linear, unclamped: values outside the source range land outside the target range.
    static float Remap(float value, float minFrom, float maxFrom, float minTo, float maxTo) {
        return (value - minFrom) * (maxTo - minTo) / (maxFrom - minFrom) + minTo;
    }
};
