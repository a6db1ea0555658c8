#pragma once

#include <functional>

#include "engine/sequence/Sequence.h"
#include "game/core/PlayerData.h"
#include "game/interface/TutorialsScreen.h"

// A step's tutorial overlay: one showing at a time, the first one remembered in the saved
// tutorial flags, the wait for a later one dropped whenever it is hidden.
class StepTutorial {
public:
    using Flag = bool PlayerData::Tutorial::*;

    static bool WasShown(Flag flag);
    // Shows the overlay unless it shows already; saves the flag the first time, even when the
    // host stays silent (the debug switch that hides the interface).
    static void Show(bool& active, Flag flag, const std::function<void()>& showOverlay);
    // Stops the wait for a later showing, then hides the overlay when it shows or when forced.
    static void Hide(bool& active, engine::SequenceHandle& wait, bool force, const std::function<void()>& hideOverlay);

    template <typename Overlay>
    static void Show(UI::TutorialsScreen* host, bool& active, Flag flag) {
        Show(active, flag, [host] {
            if (host) host->ShowTutorial<Overlay>(false);
        });
    }
    template <typename Overlay>
    static void Hide(UI::TutorialsScreen* host, bool& active, engine::SequenceHandle& wait, bool force) {
        Hide(active, wait, force, [host] {
            if (host) host->HideTutorial<Overlay>(false);
        });
    }
};
