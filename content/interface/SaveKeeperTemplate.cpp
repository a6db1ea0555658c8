/*
 * Builds the save keeper as one object tree: the keeper component and its canvas on the root, then
 * a backdrop, a card that lists the saves and a card that creates one. Build makes the keeper
 * first because both cards' screens are given it through Setup. Buttons and fields are wired here
 * straight to the methods of those screens. The rows of the list are not built with the tree; the
 * selection screen gets BuildEntry as a template and can make them when needed.
 */
#include "content/interface/SaveKeeperTemplate.h"

#include <string>

#include "content/interface/UiBuild.h"
#include "content/interface/UiControls.h"
#include "content/interface/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/savekeeper/SaveCreationScreen.h"
#include "game/savekeeper/SaveEntryUI.h"
#include "game/savekeeper/SaveKeeper.h"
#include "game/savekeeper/SaveSelectionScreen.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The text lines run from x -390 to 170 and the buttons from 190 to 410, inside a half width of
// 440. Widening either group uses up the 20 units between them.
constexpr Vector2 kEntrySize{880, 250};
constexpr Color kEntryTint{0.96f, 0.93f, 1.0f, 1};

// The text starts empty; the caller keeps the returned reference so that it can be filled later.
engine::Text& Line(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, int fontSize) {
    engine::Text& text = UiBuild::Label(UiBuild::Element(name, parent, position, size), "", fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

GameObject& Card(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                 const std::string& title) {
    GameObject& card = UiBuild::Element(name, parent, position, size);
    // The card itself takes touches, so a tap between its controls stops at the card.
    UiBuild::Picture(card, UiSprites::Load("ui_debug_card"), Color::white()).SetRaycastTarget(true);
    // The title hangs 100 units below the top edge whatever the height: y is 590 on the 1380-high
    // card and 130 on the 460-high one.
    UiBuild::Label(UiBuild::Element("Title", card.transform(), {0, size.y / 2 - 100}, {700, 100}), title, 60);
    return card;
}

// Makes one row without a parent. The listeners point at the entry component on the same root, so
// each row's buttons act on that row's own save entry.
GameObject& BuildEntry() {
    GameObject& root = GameObject::Create("DorvikSaveEntry");
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kEntrySize);
    UiBuild::Picture(root, UiSprites::Load("ui_settings_card"), kEntryTint);
    auto& entry = root.AddComponent<Dorvik::SaveKeeper::SaveEntryUI>();
    engine::Transform& inside = root.transform();
    entry.label = &Line(inside, "Label", {-110, 70}, {560, 60}, 44);
    entry.description = &Line(inside, "Description", {-110, 20}, {560, 44}, 30);
    entry.version = &Line(inside, "Version", {-110, -24}, {560, 40}, 28);
    entry.device = &Line(inside, "Device", {-110, -60}, {560, 40}, 28);
    entry.date = &Line(inside, "Date", {-110, -96}, {560, 40}, 28);
    UiControls::Labelled("RestoreButton", inside, {300, 40}, {220, 90}, "ui_settings_button", "Restore", 40)
        .onClick.AddListener(&entry, &Dorvik::SaveKeeper::SaveEntryUI::Restore);
    UiControls::Labelled("RemoveButton", inside, {300, -60}, {220, 90}, "ui_settings_button", "Remove", 40)
        .onClick.AddListener(&entry, &Dorvik::SaveKeeper::SaveEntryUI::Remove);
    return root;
}

void AddSelection(Dorvik::SaveKeeper::SaveKeeper& keeper, engine::Transform& canvas) {
    GameObject& card = Card("SaveSelectionScreen", canvas, {0, 190}, {1000, 1380}, "Saves");
    auto& screen = card.AddComponent<Dorvik::SaveKeeper::SaveSelectionScreen>();
    // Setup runs before `entriesDomain` and `saveEntryPrefab` are assigned below, so it would find
    // them unset if it came to use them.
    screen.Setup(keeper);
    engine::InputField& filter = UiControls::Field("FilterInput", card.transform(), {0, 470}, 480, "Filter");
    // `screen` is a reference to a component on the card, so capturing it by reference stays valid
    // after this function returns, for as long as the component lives.
    filter.onValueChanged.AddListener([&screen](const std::string& text) { screen.Filter(text); }, &screen);
    GameObject& entries = UiBuild::Element("Entries", card.transform(), {0, -90}, {kEntrySize.x, 960});
    auto& column = entries.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(16);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    column.SetChildForceExpandHeight(false);
    // Entries keep the 250 height they are built with and stack from the top. Three of them with
    // two gaps take 3 * 250 + 2 * 16 = 782 of the 960 units.
    column.SetChildControlHeight(false);
    screen.entriesDomain = &entries.transform();
    // Only the function is stored here; no row exists until the template is run.
    screen.saveEntryPrefab = {"DorvikSaveEntry", BuildEntry};
}

void AddCreation(Dorvik::SaveKeeper::SaveKeeper& keeper, engine::Transform& canvas) {
    GameObject& card = Card("SaveCreationScreen", canvas, {0, -700}, {1000, 460}, "New save");
    auto& screen = card.AddComponent<Dorvik::SaveKeeper::SaveCreationScreen>();
    screen.Setup(keeper);
    // Two fields 420 wide at -225 and 225 leave 30 units between them. The screen keeps pointers
    // to both, and they must be set before Create or Clear can be pressed.
    screen.labelInput = &UiControls::Field("LabelInput", card.transform(), {-225, 20}, 420, "Label");
    screen.descriptionInput = &UiControls::Field("DescriptionInput", card.transform(), {225, 20}, 420, "Description");
    UiControls::Labelled("CreateButton", card.transform(), {-160, -120}, {300, 110}, "ui_settings_button", "Create", 40)
        .onClick.AddListener([&screen] { screen.CreateSave(); }, &screen);
    UiControls::Labelled("ClearButton", card.transform(), {160, -120}, {300, 110}, "ui_settings_button", "Clear", 40)
        .onClick.AddListener(&screen, &Dorvik::SaveKeeper::SaveCreationScreen::ClearAll);
}

} // namespace

engine::GameObject& SaveKeeperTemplate::Build() {
    GameObject& root = GameObject::Create(Dorvik::SaveKeeper::SaveKeeper::kTemplateName);
    auto& keeper = root.AddComponent<Dorvik::SaveKeeper::SaveKeeper>();
    // A canvas of its own: the keeper outlives the scenes and their canvases.
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Positions in the cards are written for this size. The 1000-wide cards leave 40 units on
    // either side of it.
    scaler.SetReferenceResolution({1080, 1920});
    // Halfway between following the width and following the height, so neither alone decides the
    // scale.
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::GraphicRaycaster>();
    // Added before the cards, so it lies behind them; as a graphic over the full canvas it also
    // catches the touches that miss them.
    engine::Image& backdrop = UiBuild::FullScreen("Backdrop", root.transform()).AddComponent<engine::Image>();
    backdrop.SetColor({0.99f, 0.93f, 0.96f, 1});
    AddSelection(keeper, root.transform());
    AddCreation(keeper, root.transform());
    return root;
}
