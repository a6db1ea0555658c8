/*
 * Defines the tutorial gestures as data and turns them into looping hand animations. Controller
 * wraps a gesture in a clip whose sample calls Pose. Pose has Tap, Hold or Drag compute a Frame
 * from the normalized time alone, then writes that frame to the finger, ring and trail found under
 * the overlay's "Hand". No state is carried from one sample to the next, so any time can be posed
 * in any order.
 */
#include "content/interface/TutorialGestures.h"


#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Vector2;
using engine::Vector3;

// Where a finger rests above the point it is about to press: down and to the right.
constexpr Vector2 kHover{55, -65};
// SetAlpha multiplies these alphas by the frame's, so a value of 1 lets the frame decide alone.
constexpr Color kRing{1, 1, 1, 1};
constexpr Color kTrail{1.0f, 0.97f, 0.88f, 1};

// 0 before `start`, 1 after `end`, eased between.
float Phase(float t, float start, float end, Ease ease = Ease::InOutSine) {
    return engine::EaseValue(ease, engine::Mathf::InverseLerp(start, end, t));
}

// Any of these may be null when the overlay lacks the piece; Place and SetAlpha ignore null, and
// Pose checks the rest.
struct Pieces {
    engine::RectTransform* finger = nullptr;
    engine::Image* fingerImage = nullptr;
    engine::RectTransform* ring = nullptr;
    engine::Image* ringImage = nullptr;
    engine::Transform* trail = nullptr;
};

Pieces Find(engine::Transform& hand) {
    Pieces pieces;
    if (engine::Transform* finger = hand.FindDeepChild("Finger")) {
        pieces.finger = engine::RectTransform::Of(finger->gameObject());
        pieces.fingerImage = finger->gameObject().GetComponent<engine::Image>();
    }
    if (engine::Transform* ring = hand.FindDeepChild("Ring")) {
        pieces.ring = engine::RectTransform::Of(ring->gameObject());
        pieces.ringImage = ring->gameObject().GetComponent<engine::Image>();
    }
    pieces.trail = hand.FindDeepChild("Trail");
    return pieces;
}

// What one moment of a gesture looks like.
struct Frame {
    Vector2 finger;
    float fingerScale = 1;
    float fingerAlpha = 1;
    Vector2 ring;
    float ringScale = 1;
    float ringAlpha = 0;
    float ringFill = 1;
    // How far along the drag the finger is (0-1), and how much of its trail shows.
    float dragged = 0;
    float trailAlpha = 0;
};

// A press that ripples, then the finger lifts off and comes back.
Frame Tap(const TutorialGesture& g, float t) {
    Frame f;
    // Full press falls at t = 0.40, where the finger's scale is 1 - 0.18 = 0.82.
    float pressed = Phase(t, 0.25f, 0.40f) - Phase(t, 0.40f, 0.52f);
    // The finger is at the hover point at both t = 0 and t = 1, so the loop joins without a jump.
    f.finger = Vector2::LerpUnclamped(g.from + kHover, g.from, Phase(t, 0.0f, 0.25f) - Phase(t, 0.52f, 1.0f));
    f.fingerScale = 1 - 0.18f * pressed;
    float ripple = engine::Mathf::InverseLerp(0.33f, 0.80f, t);
    f.ring = g.from;
    f.ringScale = 0.35f + engine::EaseValue(Ease::OutQuad, ripple);
    // The strict comparisons hide the ring before the ripple starts; without them it would sit at
    // 0.9 alpha from the start of the loop.
    f.ringAlpha = ripple > 0 && ripple < 1 ? 0.9f * (1 - ripple) : 0;
    return f;
}

// A press that sweeps a ring full while it is held.
Frame Hold(const TutorialGesture& g, float t) {
    Frame f;
    float pressed = Phase(t, 0.15f, 0.25f) - Phase(t, 0.78f, 0.88f);
    f.finger = Vector2::LerpUnclamped(g.from + kHover, g.from, Phase(t, 0.0f, 0.15f) - Phase(t, 0.88f, 1.0f));
    f.fingerScale = 1 - 0.18f * pressed;
    f.ring = g.from;
    f.ringScale = 1.1f;
    // The sweep covers exactly the time the finger is fully pressed: half full at t = 0.515, full
    // at 0.78, just as the finger starts to let go.
    f.ringFill = engine::Mathf::InverseLerp(0.25f, 0.78f, t);
    f.ringAlpha = t < 0.25f ? 0 : 0.95f * (1 - Phase(t, 0.80f, 0.92f));
    return f;
}

// Along the drag from `from` (0) to `to` (1), bowed a little to one side as a hand moves.
Vector2 OnDragPath(const TutorialGesture& g, float s) {
    Vector2 along = g.to - g.from;
    // The drag turned a quarter turn, at 12% of its length. The factor 4s(1 - s) is 0 at both ends
    // and 1 halfway, so the ends stay exact. From (0, -230) to (0, 0) the midpoint is (-27.6,
    // -115).
    Vector2 bend = Vector2(-along.y, along.x) * 0.12f;
    // Trail dots ask for points behind the start, with s below 0; clamping keeps them on `from`.
    s = engine::Mathf::Clamp01(s);
    return g.from + along * s + bend * (4 * s * (1 - s));
}

// The finger lands, presses, pulls along a gentle arc leaving a trail, lets go and fades.
Frame Drag(const TutorialGesture& g, float t) {
    Frame f;
    float pressed = Phase(t, 0.10f, 0.20f) - Phase(t, 0.70f, 0.78f);
    f.dragged = Phase(t, 0.20f, 0.70f);
    f.finger = OnDragPath(g, f.dragged) + Vector2(18, -18) * Phase(t, 0.78f, 0.92f);
    f.fingerScale = 1.12f - 0.12f * Phase(t, 0.0f, 0.10f, Ease::OutQuad) - 0.16f * pressed;
    // Alpha is 0 at t = 0 and again from 0.92, which hides the finger's jump from the end of the
    // path back to the start.
    f.fingerAlpha = Phase(t, 0.0f, 0.10f) * (1 - Phase(t, 0.78f, 0.92f));
    float ripple = engine::Mathf::InverseLerp(0.12f, 0.42f, t);
    f.ring = g.from;
    f.ringScale = 0.35f + 0.8f * engine::EaseValue(Ease::OutQuad, ripple);
    f.ringAlpha = ripple > 0 && ripple < 1 ? 0.8f * (1 - ripple) : 0;
    f.trailAlpha = t > 0.20f ? 1 - Phase(t, 0.70f, 0.86f) : 0;
    return f;
}

void SetAlpha(engine::Image* image, Color color, float alpha) {
    if (image) image->SetColor(Color(color.r, color.g, color.b, color.a * engine::Mathf::Clamp01(alpha)));
}

void Place(engine::RectTransform* rect, Vector2 position, float scale) {
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    rect->transform().SetLocalScale(Vector3(scale, scale, 1));
}

void PoseTrail(engine::Transform& trail, const TutorialGesture& g, const Frame& f) {
    const auto& dots = trail.children();
    for (size_t k = 0; k < dots.size(); ++k) {
        // Each dot trails the one before by 0.06 of the path. With the finger at 0.2 the first
        // three sit at 0.14, 0.08 and 0.02, while the fourth is at -0.04 and stays hidden.
        float behind = f.dragged - 0.06f * static_cast<float>(k + 1);
        // Runs from 1 for the nearest dot down to 1/6 for the last of six. An empty trail never
        // enters the loop, so there is no division by zero.
        float fade = 1 - static_cast<float>(k) / static_cast<float>(dots.size());
        engine::GameObject& dot = dots[k]->gameObject();
        Place(engine::RectTransform::Of(dot), OnDragPath(g, behind), 0.55f + 0.45f * fade);
        SetAlpha(dot.GetComponent<engine::Image>(), kTrail, behind > 0 ? 0.9f * fade * f.trailAlpha : 0);
    }
}

} // namespace

// Tap and Hold read only `from`, so `to` is left empty.
TutorialGesture TutorialGestures::TapPulse() { return {TutorialGesture::Kind::Tap, {0, -60}, {}, 1.3f}; }

TutorialGesture TutorialGestures::ChooseEgg() { return {TutorialGesture::Kind::Tap, {0, -40}, {}, 1.3f, true}; }

TutorialGesture TutorialGestures::SwipeAcrossEgg() {
    return {TutorialGesture::Kind::Drag, {-300, -120}, {300, 20}, 1.8f};
}

TutorialGesture TutorialGestures::PressAndHold() { return {TutorialGesture::Kind::Hold, {0, -60}, {}, 2.2f}; }

TutorialGesture TutorialGestures::DragToPeel() { return {TutorialGesture::Kind::Drag, {40, 220}, {360, -260}, 1.8f}; }

// From the first pad up onto the toy on its turntable.
TutorialGesture TutorialGestures::DragPartOntoToy() {
    return {TutorialGesture::Kind::Drag, {-376, -200}, {0, 200}, 1.9f};
}

TutorialGesture TutorialGestures::DragFromTray() { return {TutorialGesture::Kind::Drag, {220, -760}, {20, -60}, 1.9f}; }

// About the spot the step places the hand on: from the toy below it, up onto it.
TutorialGesture TutorialGestures::DragToRoomSpot() { return {TutorialGesture::Kind::Drag, {0, -230}, {0, 0}, 1.8f}; }

std::shared_ptr<const engine::AnimatorController> TutorialGestures::Controller(const TutorialGesture& gesture) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "TutorialGesture";
    clip->length = gesture.seconds;
    clip->loop = true;
    // The gesture is captured by value, since the clip outlives the caller's argument. That is
    // also why each call makes a controller of its own.
    clip->sample = [gesture](engine::GameObject& overlay, float t) { Pose(overlay, gesture, t); };
    auto controller = std::make_shared<engine::AnimatorController>("TutorialHand");
    controller->AddState("Gesture", clip);
    return controller;
}

void TutorialGestures::Pose(engine::GameObject& overlay, const TutorialGesture& gesture, float t) {
    engine::Transform* hand = overlay.transform().FindDeepChild("Hand");
    if (!hand) return;
    // Repeated at each sample, so the hand comes back on even if something switched it off in
    // between.
    if (gesture.keepsHandOn) hand->gameObject().SetActive(true);
    Frame f;
    switch (gesture.kind) {
    case TutorialGesture::Kind::Tap: f = Tap(gesture, t); break;
    case TutorialGesture::Kind::Hold: f = Hold(gesture, t); break;
    case TutorialGesture::Kind::Drag: f = Drag(gesture, t); break;
    }
    Pieces pieces = Find(*hand);
    Place(pieces.finger, f.finger, f.fingerScale);
    SetAlpha(pieces.fingerImage, Color::white(), f.fingerAlpha);
    Place(pieces.ring, f.ring, f.ringScale);
    SetAlpha(pieces.ringImage, kRing, f.ringAlpha);
    if (pieces.ringImage) pieces.ringImage->SetFillAmount(f.ringFill);
    if (pieces.trail) PoseTrail(*pieces.trail, gesture, f);
}
