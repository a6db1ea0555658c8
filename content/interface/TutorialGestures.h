#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/AnimatorController.h"

// One loop of a hand gesture: where the finger presses (and, for a drag, lets go), in canvas
// units about the overlay's hand, and how long the loop takes.
struct TutorialGesture {
    enum class Kind { Tap, Hold, Drag };

    Kind kind = Kind::Tap;
    engine::Vector2 from;
    engine::Vector2 to;
    float seconds = 1.4f;
    // The animation keeps the hand object on while it plays (the choice overlay's code never
    // switches it on).
    bool keepsHandOn = false;
};

// The overlays' hand animations: an animator state looping the gesture over the overlay's
// "Hand" and its "Finger", "Ring" and "Trail" pictures.
class TutorialGestures {
public:
    static TutorialGesture TapPulse();
    static TutorialGesture ChooseEgg();
    static TutorialGesture SwipeAcrossEgg();
    static TutorialGesture PressAndHold();
    static TutorialGesture DragToPeel();
    static TutorialGesture DragPartOntoToy();
    static TutorialGesture DragFromTray();
    static TutorialGesture DragToRoomSpot();

    static std::shared_ptr<const engine::AnimatorController> Controller(const TutorialGesture& gesture);
    // The overlay's hand at `normalizedTime` of the loop.
    static void Pose(engine::GameObject& overlay, const TutorialGesture& gesture, float normalizedTime);

    static constexpr int kTrailDots = 6;
};
