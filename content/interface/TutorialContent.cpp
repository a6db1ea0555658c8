/*
 * Assembles the tutorial overlays under one full-screen host. The Overlay template does the shared
 * work: it adds the screen component, fills its canvas group, hint panel and hand fields, and puts
 * an animator on the overlay's root that loops the given gesture. The hand is built as a small
 * tree of named pictures, which TutorialGestures later finds by name and poses, so the two have to
 * agree on those names. The room overlay is built the same way and then has its hand moved into a
 * space of screen pixels.
 */
#include "content/interface/TutorialContent.h"

#include <memory>
#include <string>

#include "content/interface/ScreenPixelSpace.h"
#include "content/interface/TutorialArt.h"
#include "content/interface/TutorialGestures.h"
#include "content/interface/UiBuild.h"
#include "content/interface/UiSprites.h"
#include "content/look/ToonMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/CapsuleTutorialScreen.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/interface/LinkTutorialScreen.h"
#include "game/interface/LocationTutorialScreen.h"
#include "game/interface/StickerTutorialScreen.h"
#include "game/interface/TapTutorialScreen.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using UiBuild::Element;
using UiBuild::FullScreen;
using UiBuild::Picture;

constexpr Vector2 kPanelPosition{0, 640};
constexpr Vector2 kPanelSize{960, 240};
constexpr Vector2 kHandSize{380, 380};
constexpr Vector2 kRingSize{200, 200};
constexpr Vector2 kDotSize{58, 58};
// Where the hands of the overlays whose gestures play about the egg sit.
constexpr Vector2 kAboutTheEgg{0, -40};

// The member initialisers do the loading, so the single instance made in Build serves all the
// overlays.
struct Sprites {
    std::shared_ptr<engine::Sprite> hand = UiSprites::Load("ui_tutorial_hand");
    std::shared_ptr<engine::Sprite> panel = UiSprites::Load("ui_hint_panel");
    std::shared_ptr<engine::Sprite> ring = UiSprites::Load("ui_touch_ring");
    std::shared_ptr<engine::Sprite> dot = UiSprites::Load("ui_trail_dot");
};

// A group that fades its overlay and never blocks a touch.
engine::CanvasGroup& SeeThroughGroup(GameObject& object) {
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    return group;
}

GameObject& HintPanel(engine::Transform& overlay, const Sprites& sprites, const std::string& hint) {
    GameObject& panel = Element("InfoPanel", overlay, kPanelPosition, kPanelSize);
    Picture(panel, sprites.panel, Color::white());
    // The text area is 840 by 170, which keeps the hint 60 clear of the panel's sides.
    UiBuild::Label(Element("Hint", panel.transform(), {0, 6}, kPanelSize - Vector2(120, 70)), hint, 52);
    return panel;
}

// The hand: a ripple ring, a trail of dots and the finger, drawn in that order under its
// "Gesture"; the animation moves them about the hand's own place.
GameObject& Hand(engine::Transform& parent, Vector2 position, const Sprites& sprites) {
    // The hand and its "Gesture" have no size and serve as origins: gesture points count from
    // them. TutorialGestures::Pose looks up "Hand", "Finger", "Ring" and "Trail", and a part it
    // can't find is skipped without an error.
    GameObject& hand = Element("Hand", parent, position, {});
    GameObject& gesture = Element("Gesture", hand.transform(), {}, {});
    // Ring and dots start clear, so they stay unseen until a pose gives them alpha.
    engine::Image& ring = Picture(Element("Ring", gesture.transform(), {}, kRingSize), sprites.ring, Color::clear());
    // The hold gesture sweeps the fill from 0 to 1, starting at the top. The other gestures leave
    // it at 1, a whole ring.
    ring.SetType(engine::Image::Type::Filled);
    ring.SetFillMethod(engine::Image::FillMethod::Radial360);
    ring.SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
    GameObject& trail = Element("Trail", gesture.transform(), {}, {});
    for (int i = 0; i < TutorialGestures::kTrailDots; ++i)
        Picture(Element("Dot", trail.transform(), {}, kDotSize), sprites.dot, Color::clear());
    GameObject& finger = Element("Finger", gesture.transform(), {}, kHandSize);
    // Scaling also works about the pivot, so when a press shrinks the hand its fingertip stays on
    // the touch point.
    finger.GetComponent<engine::RectTransform>()->SetPivot(TutorialArt::kHandTip);
    Picture(finger, sprites.hand, Color::white());
    return hand;
}

// T must have canvasGroup, infoPanel and hand members that take these pointers. The gesture is
// copied into the animation, so a temporary may be passed.
template <typename T>
T& Overlay(engine::Transform& host, const std::string& name, const Sprites& sprites, const std::string& hint,
           const TutorialGesture& gesture, Vector2 handPosition = kAboutTheEgg) {
    GameObject& object = FullScreen(name, host);
    T& overlay = object.AddComponent<T>();
    overlay.canvasGroup = &SeeThroughGroup(object);
    overlay.infoPanel = &HintPanel(object.transform(), sprites, hint);
    overlay.hand = &Hand(object.transform(), handPosition, sprites);
    // The animator belongs on the overlay's root, because the clip is handed this object and
    // searches for the hand beneath it.
    object.AddComponent<engine::Animator>().SetController(TutorialGestures::Controller(gesture));
    return overlay;
}

// The room step puts its hand at a screen point: its hand lives in a space of screen pixels.
void LocationOverlay(engine::Transform& host, const Sprites& sprites) {
    auto& overlay = Overlay<LocationTutorialScreen>(host, "LocationTutorialScreen", sprites,
                                                    "Drag the toy to its spot", TutorialGestures::DragToRoomSpot());
    GameObject& pixels = Element("ScreenPixels", overlay.transform(), {}, {});
    // The hand is now one level deeper, which the pose still copes with because it searches at any
    // depth.
    overlay.hand->transform().SetParent(&pixels.transform(), false);
    // Gesture points such as (0, -230) are in canvas units while the hand's place is in pixels, so
    // the "Gesture" child is handed over separately.
    pixels.AddComponent<ScreenPixelSpace>().canvasUnits = overlay.hand->transform().Find("Gesture");
    auto* rect = overlay.hand->GetComponent<engine::RectTransform>();
    // Anchored to the corner, so the position below counts from the bottom left of the pixel space
    // and not from its centre.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({270, 480});
}

} // namespace

UI::TutorialsScreen& TutorialContent::Build(engine::Transform& canvas) {
    const Sprites sprites;
    GameObject& hostObject = FullScreen("TutorialsScreen", canvas);
    auto& host = hostObject.AddComponent<UI::TutorialsScreen>();
    host.group = &SeeThroughGroup(hostObject);
    engine::Transform& under = hostObject.transform();
    Overlay<ChoiceTutorialScreen>(under, "ChoiceTutorialScreen", sprites, "Tap an egg to pick it",
                                  TutorialGestures::ChooseEgg());
    Overlay<FoilTutorialScreen>(under, "FoilTutorialScreen", sprites, "Drag to peel the wrapper",
                                TutorialGestures::DragToPeel());
    Overlay<CrashTutorialScreen>(under, "CrashTutorialScreen", sprites, "Swipe across the egg",
                                 TutorialGestures::SwipeAcrossEgg());
    Overlay<TapTutorialScreen>(under, "TapTutorialScreen", sprites, "Tap the egg to crack it",
                               TutorialGestures::TapPulse());
    Overlay<CapsuleTutorialScreen>(under, "CapsuleTutorialScreen", sprites, "Press and hold to open",
                                   TutorialGestures::PressAndHold());
    // The part and sticker drags give their points from the canvas centre, so their hands sit at
    // (0, 0). With the default place each point would land 40 lower.
    Overlay<LinkTutorialScreen>(under, "LinkTutorialScreen", sprites, "Drag the part onto the toy",
                                TutorialGestures::DragPartOntoToy(), {0, 0});
    Overlay<StickerTutorialScreen>(under, "StickerTutorialScreen", sprites, "Drag a sticker onto the toy",
                                   TutorialGestures::DragFromTray(), {0, 0});
    LocationOverlay(under, sprites);
    return host;
}
