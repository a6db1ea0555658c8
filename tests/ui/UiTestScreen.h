#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::testing {

// A screen of UI for looking at the UI and clicking it end to end (not game content): a title
// with a rich-text break, a half-filled progress ring and loading bar, a toggle in a row
// layout, a Play button, and under everything a transparent full-screen stand-in for the
// game's touch hub. The button and the hub log what they get ("UI test: button clicked",
// "UI test: hub clicked"), so a run's output tells who took a click.
class UiTestScreen {
public:
    static constexpr Color kBackground{0.99f, 0.90f, 0.94f, 1};
    static constexpr Color kButton{0.62f, 0.47f, 0.93f, 1};
    static constexpr Color kFill{1.0f, 0.42f, 0.62f, 1};
    static constexpr Color kTrack{1, 1, 1, 1};
    // Canvas units from the centre of the 1080x1920 reference canvas.
    static constexpr Vector2 kButtonCentre{0, -600};
    static constexpr Vector2 kBarCentre{0, 0};
    static constexpr Vector2 kBarSize{800, 60};
    static constexpr Vector2 kTitleCentre{0, 700};
    // Where nothing but the hub is.
    static constexpr Vector2 kEmptySpot{-420, 160};

    static void Build(bool raycasterOn);
};

} // namespace engine::testing
