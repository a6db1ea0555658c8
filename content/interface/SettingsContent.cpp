/*
 * Builds the settings screen: a gear button in the corner and a panel with a card of four switch
 * rows, which starts hidden. Build adds the screen component first, and AddPanel and AddGear then
 * fill in its pointers. The rows share the same steps: Row lays out the icon and label, SwitchIn
 * makes the track, and the track gets a button and the moving parts of a switch. Sound, music and
 * vibration keep their component on the track, while consent keeps it on the row.
 */
#include "content/interface/SettingsContent.h"

#include <memory>
#include <string>

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiSprites.h"
#include "content/look/ToonMaterial.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/GdprButton.h"
#include "game/interface/MusicBottonSettings.h"
#include "game/interface/SoundBottonSettings.h"
#include "game/interface/VibrationBottonSettings.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Measured from the top right corner. Half of the 150 size is 75, so 30 units stay free at both
// edges.
constexpr Vector2 kGearFromCorner{-105, -105};
constexpr Vector2 kGearSize{150, 150};
constexpr Vector2 kCardSize{880, 1080};
constexpr float kTitleY = 437;
constexpr Vector2 kClosePosition{360, 450};
constexpr Vector2 kCloseSize{130, 130};
constexpr float kFirstRowY = 220;
constexpr float kRowStep = 190;
// Across a row, the icon ends at -236, the label runs from -180 to 140 and the switch starts at
// 180, so the three do not touch.
constexpr float kIconX = -300, kLabelX = -20, kSwitchX = 280;
constexpr Vector2 kIconSize{128, 128};
constexpr Vector2 kLabelSize{320, 100};
constexpr Vector2 kSwitchSize{200, 104};
// At either end the knob reaches 48 + 46 = 94 of the track's half width of 100, which leaves a rim
// of 6, the same as above and below it. Change it together with the knob or track size.
constexpr float kKnobTravel = 48;
constexpr Vector2 kKnobSize{92, 92};
// The ink, thinned: the veil over the game while a panel is open.
constexpr Color kBackdrop{ToonMaterial::kInk.r, ToonMaterial::kInk.g, ToonMaterial::kInk.b, 0.45f};
constexpr float kFooterY = -455;

// The lit track is the switch's picture; over it the cover that hides it while off, the two
// marks and the knob that slides between them.
void AddSwitchParts(UI::SettingsSwitch& control, GameObject& track) {
    GameObject& cover = UiBuild::FullScreen("ImageOff", track.transform());
    control.ImageOff = &UiBuild::Picture(cover, UiSprites::Load("ui_settings_track_off"), Color::white());
    // The marks are empty rectangles without a picture; they exist only to hold the two end
    // positions.
    control.circleOn =
        UiBuild::Element("CircleOn", track.transform(), {kKnobTravel, 0}, {}).GetComponent<engine::RectTransform>();
    control.circleOff =
        UiBuild::Element("CircleOff", track.transform(), {-kKnobTravel, 0}, {}).GetComponent<engine::RectTransform>();
    // Made last so that it draws over the cover. It starts on the off side with the cover in
    // place, so the switch looks off until its component sets the real state.
    GameObject& knob = UiBuild::Element("Knob", track.transform(), {-kKnobTravel, 0}, kKnobSize);
    UiBuild::Picture(knob, UiSprites::Load("ui_settings_knob"), Color::white());
    control.objectMove = knob.GetComponent<engine::RectTransform>();
}

engine::Button& TrackButton(GameObject& track) {
    return UiButtons::On(UiBuild::Picture(track, UiSprites::Load("ui_settings_track_on"), Color::white()));
}

template <typename Switch>
void SwitchOn(GameObject& track) {
    // The button is not passed to the switch here; the two are tied only by sharing the track
    // object. The button goes on first, so it is already there when the switch component is added.
    TrackButton(track);
    AddSwitchParts(track.AddComponent<Switch>(), track);
}

// A row of the card: the setting's round icon, its name and its switch.
GameObject& Row(engine::Transform& card, const std::string& name, const char* labelKey, const char* icon, int index) {
    // Rows go down by 190 from 220: index 0 is at 220, 1 at 30, 2 at -160 and 3 at -350. A fifth
    // row would land at -540, on the card's lower edge.
    GameObject& row = UiBuild::Element(name + "Row", card, {0, kFirstRowY - kRowStep * index}, {kCardSize.x, kRowStep});
    UiBuild::Picture(UiBuild::Element("Icon", row.transform(), {kIconX, 0}, kIconSize), UiSprites::Load(icon),
                     Color::white());
    UiBuild::LocalizedLabel(UiBuild::Element("Label", row.transform(), {kLabelX, 0}, kLabelSize), labelKey, 56)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    return row;
}

GameObject& SwitchIn(GameObject& row, const std::string& name) {
    return UiBuild::Element(name, row.transform(), {kSwitchX, 0}, kSwitchSize);
}

void AddGear(UI::SettingsScreen& screen) {
    GameObject& gear = UiBuild::Element("SettingsButton", screen.transform(), kGearFromCorner, kGearSize);
    // The anchor is what makes the offset count from the corner, so the gear stays there on any
    // screen shape.
    gear.GetComponent<engine::RectTransform>()->SetAnchors({1, 1}, {1, 1});
    screen.groupButton = &gear.AddComponent<engine::CanvasGroup>();
    screen.settingsButton =
        &UiButtons::On(UiBuild::Picture(gear, UiSprites::Load("ui_settings_gear"), Color::white()));
}

void AddPanel(UI::SettingsScreen& screen) {
    GameObject& panel = UiBuild::FullScreen("PanelSettings", screen.transform());
    screen.panelSettings = &panel;
    screen.group = &panel.AddComponent<engine::CanvasGroup>();
    // The panel starts out both transparent and, at the end of this function, inactive. Opening it
    // has to undo both, or nothing is seen.
    screen.group->SetAlpha(0);
    // The backdrop takes every touch, so nothing under the panel reacts while it is open.
    engine::Image& backdrop = UiBuild::FullScreen("Backdrop", panel.transform()).AddComponent<engine::Image>();
    backdrop.SetColor(kBackdrop);

    GameObject& card = UiBuild::Element("Card", panel.transform(), {}, kCardSize);
    // The card takes touches itself, so a tap beside a switch does not reach the backdrop.
    UiBuild::Picture(card, UiSprites::Load("ui_settings_card"), Color::white()).SetRaycastTarget(true);
    UiBuild::LocalizedLabel(UiBuild::Element("Title", card.transform(), {0, kTitleY}, {600, 120}), "settings_title", 76);
    GameObject& close = UiBuild::Element("ExitSettingsButton", card.transform(), kClosePosition, kCloseSize);
    screen.exitSettingsButton =
        &UiButtons::On(UiBuild::Picture(close, UiSprites::Load("ui_settings_close"), Color::white()));

    engine::Transform& rows = card.transform();
    SwitchOn<UI::SoundBottonSettings>(
        SwitchIn(Row(rows, "Sound", "settings_sound", "ui_settings_icon_sound", 0), "SoundSwitch"));
    SwitchOn<UI::MusicBottonSettings>(
        SwitchIn(Row(rows, "Music", "settings_music", "ui_settings_icon_music", 1), "MusicSwitch"));
    SwitchOn<UI::VibrationBottonSettings>(
        SwitchIn(Row(rows, "Vibration", "settings_vibration", "ui_settings_icon_vibration", 2), "VibrationSwitch"));

    // The consent button is the whole row, so the row goes where consent does not apply.
    GameObject& consentRow = Row(rows, "Consent", "settings_privacy", "ui_settings_icon_consent", 3);
    GameObject& consentTrack = SwitchIn(consentRow, "ConsentSwitch");
    GdprButton& consent = consentRow.AddComponent<GdprButton>();
    // This component sits on the row and its button on the track, a different object, so the link
    // is set by hand, unlike in SwitchOn.
    consent.thisButton = &TrackButton(consentTrack);
    AddSwitchParts(consent, consentTrack);
    engine::Text& footer = UiBuild::Label(UiBuild::Element("Version", rows, {0, kFooterY}, {600, 60}),
                                          "Toy Eggs " + engine::Application::version(), 34);
    footer.SetColor(kBackdrop);
    // Switched off last, once the rows and the pointers into them are in place.
    panel.SetActive(false);
}

} // namespace

UI::SettingsScreen& SettingsContent::Build(engine::Transform& canvas) {
    GameObject& object = UiBuild::FullScreen("SettingsScreen", canvas);
    auto& screen = object.AddComponent<UI::SettingsScreen>();
    // The panel is made before the gear, so the gear lies above it and the panel's backdrop does
    // not cover it. Swapping the calls would put the gear under the open panel.
    AddPanel(screen);
    AddGear(screen);
    return screen;
}
