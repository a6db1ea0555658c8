/*
 * Builds the debug interface: a row of corner buttons and a card with switches, a count field,
 * action buttons and tuning sliders. Build makes the buttons first, then the panel, and links the
 * two once both exist. AddPanel creates the DebugScreen and hands it to the helpers, which store
 * their controls in its fields. The tuning rows are the exception: each carries a SmoothSlider of
 * its own and the screen gets no pointer to it.
 */
#include "content/interface/DebugContent.h"

#include <string>

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiControls.h"
#include "content/interface/UiSprites.h"
#include "content/look/ToonMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/interface/DebugCallButton.h"
#include "game/interface/DebugCollectionToggle.h"
#include "game/interface/RestartButton.h"
#include "game/interface/SkipPhaseButton.h"
#include "game/phases/foil/SmoothSlider.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kCornerButtonSize{150, 74};
// Buttons 150 wide at steps of 160 leave a gap of 10.
constexpr float kCornerButtonStep = 160;
constexpr Vector2 kFirstCornerButton{90, 56};
constexpr Vector2 kCardSize{1000, 1720};
constexpr float kTitleY = 752;
constexpr Vector2 kClosePosition{420, 770};
constexpr Vector2 kCloseSize{120, 120};
// Seven switches run from 600 down to 600 - 6 * 76 = 144. The last one ends at 110, above the sets
// title, whose top is at 75; an eighth at 68 would run into it.
constexpr float kFirstSwitchY = 600;
constexpr float kSwitchStep = 76;
constexpr float kSwitchX = -420;
constexpr float kIndent = 60;
constexpr Vector2 kCheckSize{68, 68};
constexpr Vector2 kSetCell{440, 72};
// The row covers -528 to -416. That leaves 18 below the Accept button, which ends at -398, and 32
// above the first tuning row, which starts at -560.
constexpr float kBottomRowY = -472;
constexpr Vector2 kBottomCell{290, 112};
// Cells 290 wide at steps of 305 leave gaps of 15, and the outer edges at 305 + 145 = 450 stay
// inside the card's half width of 500.
constexpr float kBottomStep = 305;
constexpr float kFirstTuningY = -590;
constexpr float kTuningStep = 76;
constexpr Vector2 kTrackSize{440, 46};
constexpr Vector2 kKnobSize{60, 60};
// The ink, thinned: the veil over the game while a panel is open.
constexpr Color kBackdrop{ToonMaterial::kInk.r, ToonMaterial::kInk.g, ToonMaterial::kInk.b, 0.45f};

// References to the two parts of a finished line that callers may want to keep; AddSwitches takes
// just the toggle, the set switch takes both.
struct CheckLineParts {
    engine::Toggle& toggle;
    engine::Text& label;
};

// A check box, its tick shown while on, and its name to the right; `position` is the line's
// left edge.
CheckLineParts CheckLine(const std::string& name, engine::Transform& parent, Vector2 position, float width,
                         const std::string& text) {
    GameObject& line = UiBuild::Element(name, parent, position, {width, kCheckSize.y});
    // With the pivot at the middle of the left side, `position` means the left edge, so lines of
    // different widths still line up.
    line.GetComponent<engine::RectTransform>()->SetPivot({0, 0.5f});
    // Children are placed from the line's centre, hence the half width taken off. For a width of
    // 840 the box is centred at 34 - 420 = -386, and its left edge falls on the line's own at
    // -420.
    GameObject& box = UiBuild::Element("Box", line.transform(), {kCheckSize.x / 2 - width / 2, 0}, kCheckSize);
    engine::Image& boxImage = UiBuild::Picture(box, UiSprites::Load("ui_debug_check_box"), Color::white());
    // The toggle sits on the parent line, which has no picture of its own, so the box is what a
    // touch can hit.
    boxImage.SetRaycastTarget(true);
    // On the whole line, so hiding the switch hides its name too.
    engine::Toggle& toggle = line.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&boxImage);
    toggle.SetGraphic(&UiBuild::Picture(UiBuild::Element("Tick", box.transform(), {}, kCheckSize),
                                        UiSprites::Load("ui_debug_check_mark"), Color::white()));
    // The label starts 24 to the right of the box whatever the width: its left edge is at 92 -
    // width / 2, the box's right edge at 68 - width / 2.
    engine::Text& label = UiBuild::Label(UiBuild::Element("Label", line.transform(), {kCheckSize.x / 2 + 14, 0},
                                                          {width - kCheckSize.x - 20, kCheckSize.y}),
                                         text, 40);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    return {toggle, label};
}

// The seven switches down the left of the card, the FX switch indented under the environment.
void AddSwitches(DebugScreen& screen, engine::Transform& card) {
    struct Line {
        // A pointer to member, so each row of the table names the screen field its toggle goes
        // into. A new switch takes one more row here and a field of the same type in DebugScreen.
        engine::Ref<engine::Toggle> DebugScreen::*field;
        const char* name;
        const char* text;
        bool indented;
    };
    const Line lines[] = {
        {&DebugScreen::shelvesProjectionToggle, "ShelvesProjectionToggle", "Real toys on the shelves", false},
        {&DebugScreen::shelvesEnvironmentToggle, "ShelvesEnvironmentToggle", "Whole shelf environment", false},
        {&DebugScreen::shelvesFxAfterModelToggle, "ShelvesFxAfterModelToggle", "Effect after every toy", true},
        {&DebugScreen::shelvesHideAdsToggle, "ShelvesHideAdsToggle", "Hide ads", false},
        {&DebugScreen::shelvesUseEpicStickersToggle, "ShelvesUseEpicStickersToggle", "Epic stickers", false},
        {&DebugScreen::greenScreenToggle, "GreenScreenToggle", "Green screen", false},
        {&DebugScreen::hideUIToggle, "HideUIToggle", "Hide UI", false},
    };
    int index = 0;
    for (const Line& line : lines) {
        // The indent moves the left edge and is also taken off the width, so the right edge stays
        // put: -420 + 840 and -360 + 780 both give 420.
        float indent = line.indented ? kIndent : 0;
        Vector2 position{kSwitchX + indent, kFirstSwitchY - kSwitchStep * index++};
        screen.*line.field = &CheckLine(line.name, card, position, 840 - indent, line.text).toggle;
    }
}

// Prepares the place and the recipe for the set switches but creates none of them; the screen
// receives both the grid's transform and the prefab.
void AddSetSwitches(DebugScreen& screen, engine::Transform& card) {
    UiBuild::Label(UiBuild::Element("SetsTitle", card, {0, 40}, {800, 70}), "Sets unlocked", 46);
    // Room for two columns and three rows: 3 * 72 plus two gaps of 8 is 232, within the height of
    // 236. A seventh switch starts a fourth row, which needs 312.
    GameObject& spot = UiBuild::Element("TogglesSpot", card, {0, -110}, {2 * kSetCell.x + 20, 3 * kSetCell.y + 20});
    auto& grid = spot.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kSetCell);
    grid.SetSpacing({20, 8});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    screen.togglesSpot = &spot.transform();
    // The builder captures nothing and uses only constants, so it can run long after this function
    // has returned, once for each copy wanted.
    screen.togglePrefab = {
        "DebugCollectionToggle", []() -> GameObject& {
            GameObject& root = GameObject::Create("DebugCollectionToggle");
            root.AddComponent<engine::RectTransform>().SetSizeDelta(kSetCell);
            // Starts at the root's left edge, -220, and is as wide as the cell, so the line covers
            // the whole grid cell.
            CheckLineParts parts = CheckLine("Switch", root.transform(), {-kSetCell.x / 2, 0}, kSetCell.x, "");
            auto& line = root.AddComponent<DebugCollectionToggle>();
            line.toggle = &parts.toggle;
            line.label = &parts.label;
            return root;
        }};
}

// A name, a track with its lit part and knob, and the value the slider shows; `position` is the
// row's centre.
void TuningLine(const std::string& name, engine::Transform& parent, Vector2 position, SmoothSlider::SliderType type,
                float minValue, float maxValue) {
    // The parts share the row's 880 without touching: name from -440 to -220, track from -200 to
    // 240, value from 280 to 440. `name` serves as both the object's name and the text shown.
    GameObject& line = UiBuild::Element(name, parent, position, {880, kKnobSize.y});
    engine::Text& title = UiBuild::Label(UiBuild::Element("Label", line.transform(), {-330, 0}, {220, kKnobSize.y}),
                                         name, 40);
    title.SetAlignment(engine::TextAnchor::MiddleLeft);
    GameObject& track = UiBuild::Element("Track", line.transform(), {20, 0}, kTrackSize);
    engine::Image& trackImage = UiBuild::Picture(track, UiSprites::Load("ui_settings_track_off"), Color::white());
    trackImage.SetRaycastTarget(true);
    GameObject& fillArea = UiBuild::FullScreen("FillArea", track.transform());
    GameObject& fill = UiBuild::FullScreen("Fill", fillArea.transform());
    UiBuild::Picture(fill, UiSprites::Load("ui_settings_track_on"), Color::white());
    GameObject& handleArea = UiBuild::FullScreen("HandleSlideArea", track.transform());
    // The knob is 60 high on a track of 46, so it stands out by 7 above and below. Fill and handle
    // each have an area under the track as parent, and the slider is given the inner rects, not
    // the areas.
    GameObject& handle = UiBuild::Element("Handle", handleArea.transform(), {}, kKnobSize);
    UiBuild::Picture(handle, UiSprites::Load("ui_settings_knob"), Color::white());
    engine::Slider& slider = line.AddComponent<engine::Slider>();
    slider.SetTargetGraphic(&trackImage);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
    slider.SetMinValue(minValue);
    slider.SetMaxValue(maxValue);
    // Shares the object with the slider, whose range is already set by now; all it's given here is
    // which value it tunes and where to print it.
    auto& tuning = line.AddComponent<SmoothSlider>();
    tuning.sliderType = type;
    tuning.text = &UiBuild::Label(UiBuild::Element("Value", line.transform(), {360, 0}, {160, kKnobSize.y}), "", 36);
}

// The live tuning of the foil peel.
void AddTuning(engine::Transform& card) {
    TuningLine("Smooth", card, {0, kFirstTuningY}, SmoothSlider::SliderType::Smooth, 0, 1000);
    // The ranges differ widely, from 0 to 1000 down to 0 to 0.02, so each row passes its own. The
    // rows sit at -590, -666 and -742.
    TuningLine("Limit", card, {0, kFirstTuningY - kTuningStep}, SmoothSlider::SliderType::Limit, 0, 0.02f);
    TuningLine("Inertia", card, {0, kFirstTuningY - 2 * kTuningStep}, SmoothSlider::SliderType::Inercia, 0, 1);
}

// Builds the panel while it's active and hides it as the last step, once the controls are in place
// and the screen's fields are filled.
DebugScreen& AddPanel(engine::Transform& canvas) {
    GameObject& panel = UiBuild::FullScreen("DebugScreen", canvas);
    auto& screen = panel.AddComponent<DebugScreen>();
    engine::Image& backdrop = UiBuild::FullScreen("Backdrop", panel.transform()).AddComponent<engine::Image>();
    backdrop.SetColor(kBackdrop);
    GameObject& card = UiBuild::Element("Card", panel.transform(), {}, kCardSize);
    UiBuild::Picture(card, UiSprites::Load("ui_debug_card"), Color::white()).SetRaycastTarget(true);
    engine::Transform& inside = card.transform();
    UiBuild::Label(UiBuild::Element("Title", inside, {0, kTitleY}, {600, 110}), "Debug", 70);

    GameObject& close = UiBuild::Element("CloseButton", inside, kClosePosition, kCloseSize);
    UiButtons::On(UiBuild::Picture(close, UiSprites::Load("ui_settings_close"), Color::white()));
    auto& closeCall = close.AddComponent<DebugCallButton>();
    closeCall.debugScreen = &screen;
    // The same component as on the corner button; this flag is what sets the closing one apart.
    closeCall.hideButton = true;

    AddSwitches(screen, inside);
    AddSetSwitches(screen, inside);
    screen.accepButton =
        &UiControls::Labelled("AcceptButton", inside, {0, -330}, {420, 136}, "ui_settings_button", "Accept", 52);
    engine::InputField& count =
        UiControls::Field("ShelvesCountField", inside, {-kBottomStep, kBottomRowY}, kBottomCell.x, "Shelves");
    // Whole numbers of at most six characters, so the largest count that can be typed is 999999.
    count.SetContentType(engine::InputField::ContentType::IntegerNumber);
    count.SetCharacterLimit(6);
    screen.shelvesCountToOpenField = &count;
    screen.openShelvesAcceptButton = &UiControls::Labelled("OpenShelvesButton", inside, {0, kBottomRowY}, kBottomCell,
                                                           "ui_settings_button", "Open shelves", 30);
    engine::Button& keeper = UiControls::Labelled("SaveKeeperButton", inside, {kBottomStep, kBottomRowY}, kBottomCell,
                                                  "ui_settings_button", "Save keeper", 30);
    // The listener holds a plain pointer to the screen. The button lives under the screen's own
    // panel, so the two belong to the same tree.
    keeper.onClick.AddListener(&screen, &DebugScreen::OpenSaveKeeper);
    AddTuning(inside);
    panel.SetActive(false);
    return screen;
}

// Puts the Action component on the button's own object and returns it, so a caller can link it
// further. `index` counts places from the left, starting at 0.
template <typename Action>
Action& CornerButton(const std::string& name, engine::Transform& canvas, int index, const std::string& text) {
    Vector2 position = kFirstCornerButton + Vector2(kCornerButtonStep * index, 0);
    engine::Button& button =
        UiControls::Labelled(name, canvas, position, kCornerButtonSize, "ui_debug_button", text, 28);
    // Both anchors go to the bottom left corner, so the position counts from there on a screen of
    // any shape: index 2 lands at 90 + 2 * 160 = 410 across and 56 up.
    button.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {0, 0});
    return button.gameObject().AddComponent<Action>();
}

} // namespace

DebugScreen& DebugContent::Build(engine::Transform& canvas) {
    auto& call = CornerButton<DebugCallButton>("DebugCallButton", canvas, 0, "Debug");
    CornerButton<RestartButton>("RestartButton", canvas, 1, "Restart");
    CornerButton<SkipPhaseButton>("SkipPhaseButton", canvas, 2, "Skip");
    DebugScreen& screen = AddPanel(canvas);
    // Can't be set earlier, as the button is made before the screen it refers to.
    call.debugScreen = &screen;
    return screen;
}
