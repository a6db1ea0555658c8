#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

// A debug slider that tunes one of the peel's shared constants live, with its value shown.
class SmoothSlider : public engine::Behaviour {
public:
    enum class SliderType { Smooth = 0, Limit = 1, Inercia = 2 };

    engine::Ref<engine::Text> text;
    SliderType sliderType = SliderType::Smooth;
    engine::Ref<engine::Slider> slider;

    void OnValueSmoothChanged(float value);
    void OnValueLimitChanged(float value);
    void OnValueInerciaChanged(float value);

protected:
    void OnCreate() override;
    // Each enabling adds its listener once more.
    void OnEnable() override;

private:
    void ShowValue(float value, int decimals);
};
