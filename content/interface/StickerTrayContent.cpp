/*
 * Builds the sticker tray's object tree in code and wires it into the game's widgets. Build makes
 * the fixed parts once: a body holding the panel picture, a six-column row and a scrolling strip.
 * It also hands the widget two templates, whose lambdas make a slot or a set's row when they are
 * run. Both animator controllers are created on first use and then shared, so their clips hold no
 * per-object state and find what they move by child name, "Body" in the tray and "Holder" in a
 * slot. Those names must match between the builders and the clips.
 */
#include "content/interface/StickerTrayContent.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiSprites.h"
#include "content/look/StickerMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/interface/AdsMediator.h"
#include "game/phases/sticker/UISticker.h"
#include "game/phases/sticker/UIStickerImage.h"

namespace Mathf = engine::Mathf;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using UiBuild::Element;
using UiBuild::Picture;

// Canvas units of the 1080x1920 reference: the tray sits over the hint panel of the HUD.
constexpr Vector2 kTrayPosition{0, -548};
constexpr Vector2 kTraySize{1050, 236};
constexpr Vector2 kCellSize{152, 152};
constexpr float kCellSpacing = 12;
// Six cells and five gaps make 6 * 152 + 5 * 12 = 972, which leaves 39 on either side within the
// 1050 tray. The 152 and 12 repeat kCellSize and kCellSpacing, so a change to those has to be made
// here too.
constexpr Vector2 kRowSize{StickerTrayContent::kColumns * 152 + (StickerTrayContent::kColumns - 1) * 12, 160};
constexpr Vector2 kCushionSize{146, 146};
constexpr Vector2 kImageSize{116, 116};
// Centred at 52 with a half size of 32, the badge reaches 84 from the slot's centre, 8 past the
// cell's half size of 76, so it overhangs the top right corner.
constexpr Vector2 kBadgePosition{52, 52};
constexpr Vector2 kBadgeSize{64, 64};
constexpr Vector2 kOfferButtonPosition{0, -50};
constexpr Vector2 kOfferButtonSize{124, 62};
constexpr float kSetSpacing = 60;

constexpr Color kTrayTint{1.0f, 0.90f, 0.95f, 1};
constexpr Color kCushionTint{0.93f, 0.89f, 1.0f, 1};
constexpr Color kLockVeil{1.0f, 0.97f, 1.0f, 0.55f};
constexpr Color kBadgeTint{1.0f, 0.84f, 0.36f, 1};
constexpr Color kOfferTint{0.55f, 0.90f, 0.72f, 1};
constexpr Color kInk{0.33f, 0.26f, 0.44f, 1};
// The tray image's tint while the dragged sticker is off the toy.
constexpr Color kNotStick{1.0f, 0.70f, 0.74f, 1};

constexpr float kHolderBob = 5;
// At full grip the 116 image measures about 132, still inside its 146 cushion.
constexpr float kGripLift = 1.14f;

std::shared_ptr<engine::Sprite> Sprite(const char* name) { return UiSprites::Load(name); }

// Clips animate a named child of the animated object, so the object's own pop scale is free.
std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                                   std::function<void(GameObject&, Transform&, float)> pose,
                                                   const char* child) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    // The lambda keeps `child` as a bare pointer, so callers must pass a string that outlives the
    // clip, such as a literal. A target without that child is left unposed. The t it receives runs
    // from 0 to 1 over the clip, whatever the length in seconds.
    clip->sample = [pose = std::move(pose), child](GameObject& target, float t) {
        if (Transform* animated = target.transform().Find(child)) pose(target, *animated, t);
    };
    return clip;
}

void SetRowLayout(engine::GridLayoutGroup& grid) {
    grid.SetCellSize(kCellSize);
    grid.SetSpacing({kCellSpacing, kCellSpacing});
    // With the column count fixed, a seventh child would start a second line: two lines need 2 *
    // 152 + 12 = 316, more than the tray's 236.
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(StickerTrayContent::kColumns);
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

GameObject& Row(const std::string& name, Transform& parent) {
    GameObject& row = Element(name, parent, {}, kRowSize);
    SetRowLayout(row.AddComponent<engine::GridLayoutGroup>());
    return row;
}

// The take-offer button with its spinner, turned to a tick once an ad is ready, over a veil
// that keeps the locked sticker pale.
AdsMediator& Offer(Transform& slot) {
    GameObject& object = UiBuild::FullScreen("Offer", slot);
    Picture(Element("Veil", object.transform(), {}, kCushionSize), Sprite("ui_hud_disc"), kLockVeil);
    auto& offer = object.AddComponent<AdsMediator>();
    GameObject& button = Element("TakeOffer", object.transform(), kOfferButtonPosition, kOfferButtonSize);
    offer.takeOffer = &UiButtons::On(Picture(button, Sprite("ui_end_button"), kOfferTint));
    offer.progress = &Element("Spinner", button.transform(), {0, 3}, {44, 44});
    Picture(*offer.progress, Sprite("ui_end_spinner"), kInk);
    offer.available = &Element("Ready", button.transform(), {0, 3}, {48, 48});
    Picture(*offer.available, Sprite("ui_end_check"), Color::white());
    offer.available->SetActive(false);
    return offer;
}

UIStickerImage& StickerImage(Transform& holder) {
    GameObject& object = Element("Image", holder, {}, kImageSize);
    // Added directly and not through UiBuild::Picture, which disables an image that is given no
    // sprite; none is set here.
    auto& picture = object.AddComponent<engine::Image>();
    picture.SetPreserveAspect(true);
    // The tray judges presses itself; the strip under it takes the drags.
    picture.SetRaycastTarget(false);
    auto& image = object.AddComponent<UIStickerImage>();
    image.dragOffset = {0, 150, 0};
    image.notStickColor = kNotStick;
    // The first flag of TrayImage selects the picked look and the second the epic one, so the four
    // fields cover the four combinations.
    image.defaultSourceMaterial = StickerMaterials::TrayImage(false, false);
    image.pickSourceMaterial = StickerMaterials::TrayImage(true, false);
    image.defaultEpicSourceMaterial = StickerMaterials::TrayImage(false, true);
    image.pickEpicSourceMaterial = StickerMaterials::TrayImage(true, true);
    return image;
}

// Parent of the panel, the row and the strip, so that a shake turns them as one piece.
GameObject& Body(Transform& tray) { return UiBuild::FullScreen("Body", tray); }

engine::ScrollRect& Strip(Transform& body) {
    GameObject& panel = Element("ScrollPanel", body, {}, {kRowSize.x, kTraySize.y - 40});
    // Invisible, but its raycast target is not switched off as it is on the images from
    // UiBuild::Picture, because this is the surface that takes the scroll drags.
    auto& area = panel.AddComponent<engine::Image>();
    area.SetColor(Color::clear());
    auto& scroll = panel.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Elastic);
    GameObject& content = Element("Content", panel.transform(), {}, {0, kRowSize.y});
    auto* rect = content.GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the left middle, so the width set by the fitter grows to the right
    // and the first set starts at the panel's left edge.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    auto& strip = content.AddComponent<engine::HorizontalLayoutGroup>();
    strip.SetSpacing(kSetSpacing);
    // Rows keep the size from their own template. Two sets therefore ask for 2 * 972 + 60 = 2004,
    // and the fitter makes the content that wide, which gives the scroll its range.
    strip.SetChildControlWidth(false);
    strip.SetChildControlHeight(false);
    strip.SetChildForceExpandWidth(false);
    strip.SetChildForceExpandHeight(false);
    strip.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(rect);
    return scroll;
}

} // namespace

UI::StickerContainerWidget& StickerTrayContent::Build(Transform& canvas) {
    GameObject& object = Element("StickerContainerWidget", canvas, kTrayPosition, kTraySize);
    auto& widget = object.AddComponent<UI::StickerContainerWidget>();
    widget.group = &object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>().SetController(TrayController());
    GameObject& body = Body(object.transform());
    // Added to the body first, so that the row and the strip are drawn over it.
    Picture(UiBuild::FullScreen("Panel", body.transform()), Sprite("ui_hint_panel"), kTrayTint);
    widget.stickerContainerA = Row("StickerContainerA", body.transform()).GetComponent<engine::RectTransform>();
    engine::ScrollRect& strip = Strip(body.transform());
    widget.scrollPanel = &strip.gameObject();
    widget.stickerContainerB = strip.content();
    widget.uiStickerPrefab = SlotTemplate();
    widget.stickerContainerPrefab = ContainerTemplate();
    return widget;
}

engine::ObjectTemplate StickerTrayContent::SlotTemplate() {
    return {"UISticker", []() -> GameObject& {
        GameObject& object = GameObject::Create("UISticker");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(kCellSize);
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(SlotController());
        // Sibling order is drawing order: cushion, image holder, offer with its veil, then the
        // badge. The veil therefore pales the sticker but not the badge.
        Picture(Element("Cushion", object.transform(), {0, -4}, kCushionSize), Sprite("ui_hud_disc"), kCushionTint);
        GameObject& holder = Element("Holder", object.transform(), {}, kCellSize);
        auto& slot = object.AddComponent<UISticker>();
        slot.animator = &animator;
        slot.stickerImage = &StickerImage(holder.transform());
        slot.adsMediator = &Offer(object.transform());
        slot.rewardInfo = &Element("RewardInfo", object.transform(), kBadgePosition, kBadgeSize);
        Picture(*slot.rewardInfo, Sprite("ui_end_badge"), kBadgeTint);
        return object;
    }};
}

engine::ObjectTemplate StickerTrayContent::ContainerTemplate() {
    return {"StickerContainer", []() -> GameObject& {
        GameObject& row = GameObject::Create("StickerContainer");
        row.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
        SetRowLayout(row.AddComponent<engine::GridLayoutGroup>());
        return row;
    }};
}

std::shared_ptr<const engine::AnimatorController> StickerTrayContent::TrayController() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>("StickerTray");
        controller->AddTrigger("shake");
        controller->AddTrigger("idle");
        controller->AddState("idle", Clip("idle", 1, true, [](GameObject&, Transform& body, float) {
            // Clears the tilt left behind when the "idle" trigger cuts a shake short.
            body.SetLocalEulerAngles({0, 0, 0});
        }, "Body"));
        // A wiggle that dies down, and a sideways nudge hinting that the strip scrolls.
        controller->AddState("shake", Clip("shake", 0.7f, false, [](GameObject&, Transform& body, float t) {
            // Three full swings that shrink linearly to nothing. At t = 1/12 the sine is 1 and the
            // tilt is 3 * 11/12 = 2.75 degrees; at t = 1 it is 0, so the change to idle shows no
            // jump.
            const float fade = 1 - t;
            body.SetLocalEulerAngles({0, 0, 3.0f * fade * std::sin(t * 6 * Mathf::PI)});
        }, "Body"));
        for (const char* trigger : {"shake", "idle"})
            controller->AddAnyStateTransition(trigger).When(trigger, engine::AnimatorConditionMode::If);
        controller->AddTransition("shake", "idle").AtExitTime(1);
        controller->SetDefaultState("idle");
        return controller;
    }();
    return shared;
}

std::shared_ptr<const engine::AnimatorController> StickerTrayContent::SlotController() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>("UISticker");
        controller->AddFloat("offset");
        controller->AddTrigger("grip");
        controller->AddTrigger("ungrip");
        controller->AddState("idle", Clip("idle", 2.4f, true, [](GameObject& slot, Transform& holder, float t) {
            const engine::Animator* animator = slot.GetComponent<engine::Animator>();
            // The controller is shared, so the phase has to come from the slot's own animator. An
            // "offset" of 0.5 puts a slot half a bob away from one at 0, and equal offsets make
            // slots bob in step.
            const float phase = t + (animator ? animator->GetFloat("offset") : 0);
            holder.SetLocalPosition({0, kHolderBob * std::sin(2 * Mathf::PI * phase), 0});
            holder.SetLocalScale(engine::Vector3::one());
        }, "Holder"));
        // Not looped and without an exit transition, so the holder stays at its lifted scale until
        // a trigger moves it on.
        controller->AddState("grip", Clip("grip", 0.15f, false, [](GameObject&, Transform& holder, float t) {
            holder.SetLocalScale(engine::Vector3::one() * Mathf::Lerp(1, kGripLift, Mathf::SmoothStep(0, 1, t)));
        }, "Holder"));
        controller->AddState("ungrip", Clip("ungrip", 0.25f, false, [](GameObject&, Transform& holder, float t) {
            // A damped cosine that starts at 1.14, where a finished grip left the holder. It
            // crosses 1 at t = 1/3, dips to about 0.953 at t = 2/3 and ends at exactly 1, the
            // scale that idle writes.
            const float settle = 1 + (kGripLift - 1) * std::cos(Mathf::PI * 1.5f * t) * (1 - t);
            holder.SetLocalScale(engine::Vector3::one() * settle);
        }, "Holder"));
        controller->AddAnyStateTransition("grip").When("grip", engine::AnimatorConditionMode::If);
        controller->AddAnyStateTransition("ungrip").When("ungrip", engine::AnimatorConditionMode::If);
        controller->AddTransition("ungrip", "idle").AtExitTime(1);
        controller->SetDefaultState("idle");
        return controller;
    }();
    return shared;
}
