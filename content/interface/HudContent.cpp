/*
 * Builds the in-level interface under one canvas and returns raw pointers to the parts that other
 * code drives. Build makes the phase screens first, then the sticker tray, the level card and the
 * popup, and a later child lies above an earlier one. Built owns nothing, so its pointers are good
 * only while the canvas objects live. AddTo hands the parts except the popup to the screen
 * compositions, which pair them with screen values. No progress dot is made here: the card
 * receives a template that builds dots on demand.
 */
#include "content/interface/HudContent.h"

#include <memory>
#include <string>

#include "content/interface/StickerTrayContent.h"
#include "content/interface/UiBuild.h"
#include "content/interface/UiSprites.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "game/interface/CapsulePhaseScreen.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/CrashPhaseScreen.h"
#include "game/interface/FoilPhaseScreen.h"
#include "game/interface/LevelCounterDisplay.h"
#include "game/interface/LinkPhaseScreen.h"
#include "game/interface/LocationPhaseScreen.h"
#include "game/interface/StickerPhaseScreen.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using UiBuild::Element;
using UiBuild::FullScreen;
using UiBuild::LocalizedLabel;
using UiBuild::Picture;

// The panel covers y from -860 to -680 and the round button from -645 to -395, which leaves 35
// units between them. Keep a gap when moving or resizing either.
constexpr Vector2 kInfoPanelPosition{0, -770};
constexpr Vector2 kInfoPanelSize{820, 180};
constexpr Vector2 kButtonPosition{0, -520};
constexpr Vector2 kButtonSize{250, 250};
constexpr Vector2 kStickerButtonPosition{370, 370};
// Under the top edge, clear of the tutorial hints below it.
constexpr Vector2 kCardPosition{0, 860};
constexpr Vector2 kCardSize{720, 190};
// Spans y from 305 to 535, while the level card ends at 860 - 95 = 765, so the popup and the card
// can show together.
constexpr Vector2 kPopupPosition{0, 420};
constexpr Vector2 kPopupSize{900, 230};
// The cell of one dot. Six cells take 624 of the row's 700 units before any spacing; a seventh
// would need 728.
constexpr Vector2 kStepSize{104, 80};
constexpr Color kClearStep{0.87f, 0.85f, 0.96f, 1};
constexpr Color kActiveStep{1.0f, 0.60f, 0.74f, 1};
constexpr Color kCompletedStep{0.49f, 0.84f, 0.58f, 1};
constexpr Color kLine{0.80f, 0.74f, 0.97f, 1};
constexpr Color kPopupTint{1.0f, 0.86f, 0.78f, 1};

std::shared_ptr<engine::Sprite> Sprite(const char* name) { return UiSprites::Load(name); }

// The text box is the panel less 110 by 60, so 710 by 120, which keeps the hint clear of the
// panel's edges.
GameObject& InfoPanel(engine::Transform& screen, const std::string& hintKey) {
    GameObject& panel = Element("InfoPanel", screen, kInfoPanelPosition, kInfoPanelSize);
    Picture(panel, Sprite("ui_hint_panel"), Color::white());
    LocalizedLabel(Element("Hint", panel.transform(), {0, 6}, kInfoPanelSize - Vector2(110, 60)), hintKey, 50);
    return panel;
}

// A chunky round button with its icon, out of sight until the phase pops it in.
engine::Button& RoundButton(engine::Transform& screen, const char* icon) {
    GameObject& object = Element("Button", screen, kButtonPosition, kButtonSize);
    engine::Image& face = Picture(object, Sprite("ui_hud_round_button"), Color::white());
    // The button is pressed through its face, so the face has to take touches.
    face.SetRaycastTarget(true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    Picture(Element("Icon", object.transform(), {0, 6}, kButtonSize * 0.5f), Sprite(icon), Color::white());
    // Zero scale hides the button while its object stays active, so a phase shows it by scaling it
    // up and needs no activation.
    object.transform().SetLocalScale(engine::Vector3::zero());
    return button;
}

// The part that the phase screens share: a T with its hint panel. Buttons are left to the caller,
// since only some phases have one. T must have an `infoPanel` member. The `template` keyword is
// needed because the call depends on T, and without it the `<` would be read as a comparison.
template <typename T>
T& PhaseScreen(engine::Transform& canvas, const std::string& name, const std::string& hintKey) {
    T& screen = UiBuild::GroupedScreen<T>(name, canvas);
    screen.infoPanel = InfoPanel(screen.transform(), hintKey).template GetComponent<engine::RectTransform>();
    return screen;
}

// The three screens with a button are built ahead of the map, because their button must be
// assigned through the concrete type; the map keeps only base pointers.
std::map<TypeScreen, UI::PhaseHudScreen*> PhaseScreens(engine::Transform& canvas) {
    auto& choice = PhaseScreen<UI::ChoicePhaseScreen>(canvas, "ChoicePhaseScreen", "hud_hint_choice");
    choice.acceptButton = &RoundButton(choice.transform(), "ui_hud_icon_check");
    auto& sticker = PhaseScreen<UI::StickerPhaseScreen>(canvas, "StickerPhaseScreen", "hud_hint_sticker");
    sticker.nextButton = &RoundButton(sticker.transform(), "ui_hud_icon_arrow");
    // The tray takes the bottom of the screen, so Next waits at the right, under the tutorial hints.
    sticker.nextButton->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kStickerButtonPosition);
    auto& location = PhaseScreen<UI::LocationPhaseScreen>(canvas, "LocationPhaseScreen", "hud_hint_location");
    location.nextButton = &RoundButton(location.transform(), "ui_hud_icon_arrow");
    // A braced list is evaluated left to right, so the other four screens become canvas children
    // in the order foil, crash, capsule, link, after choice, sticker and location.
    return {
        {TypeScreen::CHOICE_PHASE_SCREEN, &choice},
        {TypeScreen::FOIL_PHASE_SCREEN, &PhaseScreen<UI::FoilPhaseScreen>(canvas, "FoilPhaseScreen", "hud_hint_foil")},
        {TypeScreen::CRASH_PHASE_SCREEN, &PhaseScreen<UI::CrashPhaseScreen>(canvas, "CrashPhaseScreen", "hud_hint_crash")},
        {TypeScreen::CAPSULE_PHASE_SCREEN,
         &PhaseScreen<UI::CapsulePhaseScreen>(canvas, "CapsulePhaseScreen", "hud_hint_capsule")},
        {TypeScreen::LINK_PHASE_SCREEN, &PhaseScreen<UI::LinkPhaseScreen>(canvas, "LinkPhaseScreen", "hud_hint_link")},
        {TypeScreen::STICKER_PHASE_SCREEN, &sticker},
        {TypeScreen::LOCATION_LINK_SCREEN, &location},
    };
}

// A burst of pastel sparkles drawn in the canvas, flying out of the new active dot.
engine::ParticleSystem& ActiveFx(engine::Transform& card) {
    GameObject& object = Element("ActiveFx", card, {}, {});
    auto& fx = object.AddComponent<engine::ParticleSystem>();
    // A copy of the default particle material: setting the texture on the shared one would change
    // whatever else draws with it. If the sprite is not found, the copy keeps the texture it came
    // with.
    auto material = std::make_shared<engine::Material>(*engine::DefaultMaterials::Particle());
    if (auto sparkle = Sprite("ui_hud_sparkle")) material->SetTexture("_MainTex", sparkle->texture());
    fx.SetSharedMaterial(material);
    auto& main = fx.main();
    main.duration = 0.2f;
    // Neither looping nor starting by itself, the effect stays silent until something plays it.
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = {0.45f, 0.75f};
    // Speeds and sizes are in canvas units, hence the large numbers. Leaving gravity aside, a
    // sparkle flies between 320 * 0.45 = 144 and 560 * 0.75 = 420 units.
    main.startSpeed = {320, 560};
    main.startSize = {36, 62};
    main.startRotation = {0, 360};
    main.startColor = {Color(1.0f, 0.80f, 0.25f, 1), Color(1.0f, 0.45f, 0.70f, 1)};
    main.gravityModifier = 40;
    // With no steady rate, the 18 particles of the burst are all that one play emits.
    fx.emission().rateOverTime = 0;
    fx.emission().bursts = {{0, 18, 1, 0.01f}};
    fx.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
    fx.shape().radius = 12;
    fx.sizeOverLifetime().enabled = true;
    fx.colorOverLifetime().enabled = true;
    object.AddComponent<engine::UiParticles>();
    return fx;
}

UI::LevelProgressWidget& ProgressWidget(engine::Transform& canvas) {
    GameObject& object = Element("LevelProgressWidget", canvas, kCardPosition, kCardSize);
    auto& widget = object.AddComponent<UI::LevelProgressWidget>();
    widget.group = &object.AddComponent<engine::CanvasGroup>();
    // The card is display only, so touches pass through it to whatever lies below.
    widget.group->SetBlocksRaycasts(false);
    Picture(object, Sprite("ui_hint_panel"), Color::white());
    GameObject& counter = Element("LevelCounter", object.transform(), {0, 40}, {520, 74});
    UiBuild::Label(counter, "", 56);
    counter.AddComponent<LevelCounterDisplay>();
    GameObject& container = Element("Steps", object.transform(), {0, -42}, {700, 80});
    auto& row = container.AddComponent<engine::HorizontalLayoutGroup>();
    // With all four flags off the row neither resizes nor spreads the dots: they keep their own
    // 104 by 80 and sit packed in the middle, whatever their number. Stretched cells would pull
    // the halves of the connector lines apart.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    widget.stepsContainer = container.GetComponent<engine::RectTransform>();
    widget.stepTemplate = HudContent::StepTemplate();
    // A child of the card and not of the row, where the layout group would line it up as one more
    // dot. Made after the row, it also draws over the dots.
    widget.activeFx = &ActiveFx(object.transform());
    return widget;
}

// Half of the link to the neighbouring dot, on the `side` (-1 left, 1 right); the dots cover
// its inner end.
engine::RectTransform& ConnectorLine(engine::Transform& step, const char* name, float side) {
    // For side -1 the centre is at -26 and the width 52, so the line runs from the cell's left
    // edge at -52 to its middle; side 1 mirrors that. The 72-wide disc hides 36 of those units and
    // 16 stay visible, so neighbours that touch show a 32-unit link between their rims.
    GameObject& line = Element(name, step, {side * kStepSize.x / 4, 0}, {kStepSize.x / 2, 12});
    auto& image = line.AddComponent<engine::Image>();
    image.SetColor(kLine);
    image.SetRaycastTarget(false);
    return *line.GetComponent<engine::RectTransform>();
}

PopupMessage& Popup(engine::Transform& canvas) {
    GameObject& object = Element("PopupMessage", canvas, kPopupPosition, kPopupSize);
    auto& popup = object.AddComponent<PopupMessage>();
    popup.group = &object.AddComponent<engine::CanvasGroup>();
    // The message never blocks play: touches go through it even while it is visible.
    popup.group->SetBlocksRaycasts(false);
    Picture(object, Sprite("ui_hint_panel"), kPopupTint);
    LocalizedLabel(Element("Message", object.transform(), {0, 6}, kPopupSize - Vector2(120, 60)),
                   "no_internet_connection_message", 46);
    return popup;
}

} // namespace

HudContent::Built HudContent::Build(engine::Transform& canvas) {
    Built built;
    built.phaseScreens = PhaseScreens(canvas);
    built.stickerTray = &StickerTrayContent::Build(canvas);
    built.progressWidget = &ProgressWidget(canvas);
    built.popup = &Popup(canvas);
    return built;
}

// Writes by key, so an entry already present for the same phase is replaced and the others stay.
// Settings and end screens are not touched and can be filled in before or after this call.
void HudContent::Built::AddTo(ScreenCompositions::Elements& elements) const {
    for (auto [type, screen] : phaseScreens) elements.phaseScreens[type] = screen;
    elements.progressWidget = progressWidget;
    elements.stickerTray = stickerTray;
}

engine::ObjectTemplate HudContent::StepTemplate() {
    // The lambda holds the sprites by shared pointer, so they are looked up once, when the
    // template is made, and stay alive as long as it does. Each run makes a dot with no parent,
    // which the caller has to place in the row.
    return {"LevelWidgetStep", [rim = Sprite("ui_hud_rim_disc"), disc = Sprite("ui_hud_disc")]() -> GameObject& {
        GameObject& object = GameObject::Create("LevelWidgetStep");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(kStepSize);
        auto& step = object.AddComponent<LevelWidgetStep>();
        // The lines come before the circles so that the discs draw over their inner ends.
        step.leftLine = &ConnectorLine(object.transform(), "LeftLine", -1);
        step.rightLine = &ConnectorLine(object.transform(), "RightLine", 1);
        GameObject& outCircle = Element("OutCircle", object.transform(), {}, {72, 72});
        step.outCircleImage = &Picture(outCircle, rim, Color::white());
        // The inner disc is a child of the outer one, so moving or scaling the outer circle
        // carries both. It starts in the clear colour, and the step gets all three colours to
        // switch between.
        step.inCircleImage = &Picture(Element("InCircle", outCircle.transform(), {0, 2}, {42, 42}), disc, kClearStep);
        step.clearStepColor = kClearStep;
        step.activeStepColor = kActiveStep;
        step.completedStepColor = kCompletedStep;
        return object;
    }};
}
