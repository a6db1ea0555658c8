/*
 * Ties one slider to one of three static constants, picked by sliderType. On enabling, the
 * constant is copied into the slider; after that each change is shown as text and written back.
 * The constants are statics, so a tuned value outlives this component.
 */
#include "game/phases/foil/SmoothSlider.h"

#include <cstdio>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/phases/foil/Foil.h"
#include "game/phases/foil/StandartFoilPhase.h"

void SmoothSlider::OnCreate() { slider = GetComponent<engine::Slider>(); }

void SmoothSlider::OnEnable() {
    if (!slider) return;
    // The value first, so that enabling changes nothing.
    switch (sliderType) {
    case SliderType::Smooth:
        slider->SetValue(StandartFoilPhase::deltaSmooth);
        slider->onValueChanged.AddListener(this, &SmoothSlider::OnValueSmoothChanged);
        ShowValue(StandartFoilPhase::deltaSmooth, 1);
        break;
    case SliderType::Limit:
        slider->SetValue(StandartFoilPhase::deltaLimit);
        slider->onValueChanged.AddListener(this, &SmoothSlider::OnValueLimitChanged);
        ShowValue(StandartFoilPhase::deltaLimit, 3);
        break;
    case SliderType::Inercia:
        slider->SetValue(Foil::InerciaDuration);
        slider->onValueChanged.AddListener(this, &SmoothSlider::OnValueInerciaChanged);
        ShowValue(Foil::InerciaDuration, 2);
        break;
    }
}

void SmoothSlider::OnValueSmoothChanged(float) {
    ShowValue(slider->value(), 1);
    StandartFoilPhase::deltaSmooth = slider->value();
}

void SmoothSlider::OnValueLimitChanged(float) {
    ShowValue(slider->value(), 3);
    StandartFoilPhase::deltaLimit = slider->value();
}

void SmoothSlider::OnValueInerciaChanged(float) {
    ShowValue(slider->value(), 2);
    Foil::InerciaDuration = slider->value();
}

// The number of decimals fits the size of the constant: a limit of 0.0032 reads 0.003 with three,
// but would read 0.0 with one.
void SmoothSlider::ShowValue(float value, int decimals) {
    if (!text) return;
    char shown[32];
    // snprintf cuts a longer number to 31 characters and still ends the string.
    std::snprintf(shown, sizeof shown, "%.*f", decimals, static_cast<double>(value));
    text->SetText(shown);
}
