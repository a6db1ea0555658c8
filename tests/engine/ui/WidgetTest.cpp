/*
 * Drives toggles, buttons, sliders and input fields the way a player would and checks both their
 * state and what their listeners hear. Each fixture builds its widget in a UiTestScene and records
 * the events. Pointer and key input is queued on the input system or sent through the scene's
 * helpers, and takes effect when the world steps. Calls from code, such as setting a value, are
 * checked without a step.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

class ToggleTest : public ::testing::Test {
protected:
    // Each toggle gets a listener that notes which one changed and to what, so tests can check the
    // order across several toggles. The toggle is captured by reference and has to live as long as
    // it can still fire.
    Toggle& MakeToggle(Vector2 position) {
        Image& box = ui.ImageElement("Toggle", position, {100, 100});
        Toggle& toggle = box.gameObject().AddComponent<Toggle>();
        toggle.onValueChanged.AddListener([this, &toggle](bool on) { heard.push_back({&toggle, on}); });
        return toggle;
    }

    UiTestScene ui;
    std::vector<std::pair<Toggle*, bool>> heard;
};

TEST_F(ToggleTest, ListenersHearOnlyChangesAlsoFromCode) {
    Toggle& toggle = MakeToggle({});
    // A new toggle is on, so setting it to true is no change and nobody is told.
    ASSERT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(heard.empty());
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].second);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ToggleTest, AClickFlipsItWhileInteractable) {
    Toggle& toggle = MakeToggle({});
    Image& mark = ui.ImageElement("Checkmark", {}, {50, 50}, &toggle.gameObject());
    toggle.SetGraphic(&mark);
    ui.world.Step();
    ui.Tap({270, 480});
    EXPECT_FALSE(toggle.isOn());
    // The checkmark is hidden by disabling the graphic, not its object.
    EXPECT_FALSE(mark.enabled());
    EXPECT_EQ(heard.size(), 1u);
    toggle.SetInteractable(false);
    ui.Tap({270, 480});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    ToggleGroup& group = ui.canvasObject.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle({-200, 0});
    Toggle& b = MakeToggle({200, 0});
    // Toggles start on, so one is switched off quietly before both join the group; this leaves a
    // single one on and the record empty.
    b.SetIsOnWithoutNotify(false);
    a.SetGroup(&group);
    b.SetGroup(&group);
    b.SetIsOn(true);
    EXPECT_FALSE(a.isOn());
    // The toggle that loses its place reports first, then the new one.
    EXPECT_EQ(heard, (std::vector<std::pair<Toggle*, bool>>{{&a, false}, {&b, true}}));
    // The last one on stays on.
    b.SetIsOn(false);
    EXPECT_TRUE(b.isOn());
    // With this allowed, the same call that was just refused goes through.
    group.SetAllowSwitchOff(true);
    b.SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        image = &ui.ImageElement("Button", {}, {200, 100});
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        ui.world.Step();
    }

    UiTestScene ui;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, NonInteractableButtonsDoNotClick) {
    button->SetInteractable(false);
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // A group on the canvas above blocks the button although the button's own flag is still true.
    ui.canvasObject.AddComponent<CanvasGroup>().SetInteractable(false);
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeRemovedAllAtOnceOrOneByOne) {
    int other = 0;
    // The token names this one listener, so removing it leaves the fixture's counter in place.
    EventToken token = button->onClick.AddListener([&] { ++other; });
    ui.Tap({270, 480});
    button->onClick.RemoveListener(token);
    ui.Tap({270, 480});
    EXPECT_EQ(other, 1);
    // The fixture's listener heard both taps, the removed one only the first.
    EXPECT_EQ(clicks, 2);
    // This takes the fixture's own listener too, so the count stays at 2.
    button->onClick.RemoveAllListeners();
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheTargetGraphicIsTintedByState) {
    image->SetColor({1, 0.5f, 0.5f, 1});
    ColorBlock colors = button->colors();
    EXPECT_EQ(image->tint(), colors.normalColor);
    ui.input().PointerMove(-1, {270, 480});
    ui.world.Step();
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    ui.input().PointerDown(-1, {270, 480});
    ui.world.Step();
    EXPECT_EQ(image->tint(), colors.pressedColor);
    ui.input().PointerUp(-1, {270, 480});
    ui.world.Step();
    // The pointer still rests on the button, so the disabled colour has to win over the
    // highlighted one.
    button->SetInteractable(false);
    ui.world.Step();
    EXPECT_EQ(image->tint(), colors.disabledColor);
    // The colour game code set is left alone; the tint multiplies into the drawn colour.
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(ui.canvas().drawList().vertices()[0].color, Color(1, 0.5f, 0.5f, 1) * colors.disabledColor);
}

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        // A 400-unit track: 200 screen pixels from x 170 to 370.
        GameObject& object = ui.ImageElement("Slider", {}, {400, 40}).gameObject();
        slider = &object.AddComponent<Slider>();
        GameObject& area = ui.Element("FillArea", {}, {}, &object);
        // The area spans the whole track, so the anchors of the fill are fractions of the track.
        area.GetComponent<RectTransform>()->FillParent();
        fill = &ui.ImageElement("Fill", {}, {0, 0}, &area).rectTransform();
        // From here on the slider shows its value by moving the fill's right anchor.
        slider->SetFillRect(fill);
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        ui.world.Step();
    }

    UiTestScene ui;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreKeptInRangeAndRoundedForWholeNumbers) {
    slider->SetMaxValue(10);
    slider->SetValue(12);
    EXPECT_EQ(slider->value(), 10);
    // Setting the value it already has tells nobody, which is why 10 is heard once below.
    slider->SetValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(heard, (std::vector<float>{10, 4}));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard.size(), 2u);
    // 2 out of 10. The fill follows even when listeners are not told.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
    ui.input().PointerDown(-1, {320, 480});
    ui.world.Step();
    // The track starts at pixel 170 and is 200 wide: (320 - 170) / 200 = 0.75. In the same way 200
    // gives 30 / 200 = 0.15.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ui.input().PointerMove(-1, {200, 480});
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.15f);
    // Beyond the right end at 370, so the value stops at 1. Move and release arrive in the same
    // frame, and the move must still count.
    ui.input().PointerMove(-1, {600, 480});
    ui.input().PointerUp(-1, {600, 480});
    ui.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
}

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        GameObject& object = ui.ImageElement("Field", {}, {600, 100}).gameObject();
        field = &object.AddComponent<InputField>();
        label = &ui.Element("Text", {}, {600, 100}, &object).AddComponent<Text>();
        field->SetTextComponent(label);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        ui.world.Step();
    }

    // Goes through the UI system, which passes the text to the focused field; with no focus it is
    // lost.
    void Type(const std::string& text) {
        ui.ui().HandleTextInput(text);
        ui.world.Step();
    }

    // Down and up fall in separate frames, so the press is seen as a whole key stroke.
    void Press(KeyCode key) {
        ui.input().KeyDown(key);
        ui.world.Step();
        ui.input().KeyUp(key);
        ui.world.Step();
    }

    // Before the scene, which ends the edit (and calls the listeners) as it goes.
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    UiTestScene ui;
    InputField* field = nullptr;
    Text* label = nullptr;
};

// Each entry of `typed` arrives as an input of its own, so a filter also has to look at the text
// already in the field.
struct TypingCase {
    InputField::ContentType type;
    std::vector<std::string> typed;
    std::string expected;
};

TEST_F(InputFieldTest, TypedTextIsFilteredByContentType) {
    // A minus counts only at the very start: "-12a3" leaves -123, then "-4" adds 4 and ".5" adds
    // 5. A decimal takes one point, so "4.1" after "-3.1" adds 41, and a comma is turned into a
    // point. The standard field here drops line breaks and tabs.
    const TypingCase cases[] = {
        {InputField::ContentType::Standard, {"Hi there", "\n\t!"}, "Hi there!"},
        {InputField::ContentType::Standard, {"\xC3\xA9t\xC3\xA9"}, "\xC3\xA9t\xC3\xA9"},
        {InputField::ContentType::IntegerNumber, {"-12a3", "-4", ".5"}, "-12345"},
        {InputField::ContentType::IntegerNumber, {"4", "-2"}, "42"},
        {InputField::ContentType::DecimalNumber, {"-3.1", "4.1", "5"}, "-3.1415"},
        {InputField::ContentType::DecimalNumber, {"2,5", "e3"}, "2.53"},
    };
    for (const TypingCase& c : cases) {
        // All cases share one field, so it is emptied before the new content type applies.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->ActivateInputField();
        for (const std::string& typed : c.typed) Type(typed);
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_EQ(label->text(), c.expected);
    }
}

TEST_F(InputFieldTest, AClickFocusesAndPressingElsewhereEndsTheEdit) {
    // Nothing has focus yet, so the text goes nowhere.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    ui.Tap({270, 480});
    ASSERT_TRUE(field->isFocused());
    Type("abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
    // 420 pixels above the centre, while the field reaches only 25 pixels up.
    ui.Tap({270, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(ui.ui().focusedInputField(), nullptr);
}

TEST_F(InputFieldTest, BackspaceAndReturnComeFromTheKeys) {
    field->ActivateInputField();
    // Two characters but three bytes; Backspace has to remove both bytes of the second one.
    Type("n\xC3\xA9");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "n");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"n"}));
    // The edit is over, so the key no longer reaches the text.
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "n");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->SetCharacterLimit(3);
    field->ActivateInputField();
    Type("\xC3\xA9\xC3\xA9");
    Type("xyz");
    // Three characters in five bytes. The input is cut where the limit is reached, not refused as
    // a whole.
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9x");
    field->SetText("longer text");
    // The limit applies to text set from code as well.
    EXPECT_EQ(field->text(), "lon");
}

TEST_F(InputFieldTest, TypedTagsAreShownAsTyped) {
    field->ActivateInputField();
    Type("<br>");
    // Read as a tag, this would give a second line and no glyphs; shown as typed it is four glyphs
    // on one line.
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->layout().glyphs().size(), 4u);
}

} // namespace
