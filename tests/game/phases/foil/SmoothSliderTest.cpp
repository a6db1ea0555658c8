/*
 * Checks the link between a debug slider and the static constant it tunes. Enabling the component
 * copies the constant into the slider and its label, then adds a listener, and from then on a
 * moved slider writes the constant and the label. The constants are static and shared with the
 * game code, so the fixture puts their defaults back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/phases/foil/Foil.h"
#include "game/phases/foil/SmoothSlider.h"
#include "game/phases/foil/StandartFoilPhase.h"
#include "tests/game/support/GameTest.h"

namespace {

using Type = SmoothSlider::SliderType;

// Returns a reference, so tests can write the constant through it as well as read it.
float& Constant(Type type) {
    switch (type) {
    case Type::Smooth: return StandartFoilPhase::deltaSmooth;
    case Type::Limit: return StandartFoilPhase::deltaLimit;
    case Type::Inercia: return Foil::InerciaDuration;
    }
    // Reached only by a value outside the three enumerators; the function still has to return a
    // reference.
    return StandartFoilPhase::deltaSmooth;
}

// A tuning slider on a debug panel, built inactive as the panel is.
class SmoothSliderTest : public gametest::GameTest {
protected:
    // Runs even when a test stops at a fatal assertion, so tuned values cannot leak into later
    // tests. The numbers repeat the constants' defaults and must change along with them.
    ~SmoothSliderTest() override {
        StandartFoilPhase::deltaSmooth = 300;
        StandartFoilPhase::deltaLimit = 0.0032f;
        Foil::InerciaDuration = 0;
    }

    SmoothSlider& Build(Type type, float min, float max) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& object = engine::GameObject::Create("Slider");
        object.transform().SetParent(&canvas.transform(), false);
        // Deactivated before the components are added, so the tuning component is first enabled
        // when a test activates the object, with its range, text and type already in place.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        engine::Slider& slider = object.AddComponent<engine::Slider>();
        slider.SetMinValue(min);
        slider.SetMaxValue(max);
        SmoothSlider& tuning = object.AddComponent<SmoothSlider>();
        engine::GameObject& label = engine::GameObject::Create("Value");
        label.transform().SetParent(&object.transform(), false);
        label.AddComponent<engine::RectTransform>();
        tuning.text = &label.AddComponent<engine::Text>();
        tuning.sliderType = type;
        return tuning;
    }
};

TEST_F(SmoothSliderTest, EnablingShowsTheConstantInItsFormatAndAChangeStoresIt) {
    struct Case {
        Type type;
        float min, max;
        std::string shown;
        float moved;
        std::string shownAfter;
    };
    // Each type has its own number of decimals: one for Smooth (412.34 shows as 412.3), three for
    // Limit (0.0032 as 0.003) and two for Inercia (0.456 as 0.46). Only the label is rounded; the
    // constant takes the slider's full value.
    const Case cases[] = {
        {Type::Smooth, 0, 1000, "300.0", 412.34f, "412.3"},
        {Type::Limit, 0, 0.02f, "0.003", 0.0071f, "0.007"},
        {Type::Inercia, 0, 1, "0.00", 0.456f, "0.46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SmoothSlider& tuning = Build(c.type, c.min, c.max);
        const float before = Constant(c.type);
        tuning.gameObject().SetActive(true);
        // Build leaves this field unset; enabling fills it from the same object.
        EXPECT_EQ(tuning.slider.get(), tuning.GetComponent<engine::Slider>());
        EXPECT_EQ(tuning.text->text(), c.shown);
        EXPECT_FLOAT_EQ(tuning.slider->value(), before);
        tuning.slider->SetValue(c.moved);
        EXPECT_EQ(tuning.text->text(), c.shownAfter);
        EXPECT_FLOAT_EQ(Constant(c.type), c.moved);
    }
}

TEST_F(SmoothSliderTest, TheValueIsSetBeforeTheListenerSoEnablingChangesNothing) {
    // The constant lies below the slider's range: the slider shows its minimum, the constant stays.
    for (Type type : {Type::Smooth, Type::Limit, Type::Inercia}) {
        SCOPED_TRACE(static_cast<int>(type));
        Constant(type) = 0.001f;
        SmoothSlider& tuning = Build(type, 0.5f, 2);
        // Enabling now has to move the slider from 1.5 to its minimum 0.5. A listener added before
        // that move would hear it and overwrite the constant 0.001 with 0.5.
        tuning.GetComponent<engine::Slider>()->SetValue(1.5f); // where the last tuning left it
        tuning.gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(tuning.slider->value(), 0.5f);
        EXPECT_FLOAT_EQ(Constant(type), 0.001f);
    }
}

TEST_F(SmoothSliderTest, EveryEnablingAddsTheListenerOnceMore) {
    // A test listener after the first enabling spoils the constant; only a listener added by a
    // later enabling, running after it, puts the slider's value back.
    for (int enablings : {1, 2, 3}) {
        SCOPED_TRACE(enablings);
        SmoothSlider& tuning = Build(Type::Smooth, 0, 1000);
        tuning.gameObject().SetActive(true);
        // With one enabling the order is own listener, then this one, and -1 remains. With two it
        // is own, this, own, and the last writes 500. Disabling removes no listener.
        tuning.slider->onValueChanged.AddListener([](float) { StandartFoilPhase::deltaSmooth = -1; });
        for (int i = 1; i < enablings; ++i) {
            tuning.gameObject().SetActive(false);
            tuning.gameObject().SetActive(true);
        }
        tuning.slider->SetValue(500);
        EXPECT_FLOAT_EQ(StandartFoilPhase::deltaSmooth, enablings > 1 ? 500 : -1);
        EXPECT_EQ(tuning.text->text(), "500.0");
        // The single-enabling round leaves -1 behind, which the next round's slider would
        // otherwise start from.
        StandartFoilPhase::deltaSmooth = 300;
    }
}

} // namespace
