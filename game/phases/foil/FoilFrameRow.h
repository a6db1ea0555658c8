#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/core/PlayerData.h"
#include "game/interface/TutorialsScreen.h"

// The values by which one foil variant's lifecycle differs from another's, one row a variant.
struct FoilFrameRow {
    enum class EggMove { SpinAndSettle, EasedSettle };
    // Where the arriving egg's rotation ends: fixed angles, its own angles minus 90 degrees about
    // x, or its own angles plus `endAngles` (world angles in the spin, local ones in the eased form).
    enum class EndRotation { Fixed, Minus90X, AddAngles };

    // The variant's tutorial overlay, shown and hidden by type.
    template <typename Overlay>
    static FoilFrameRow WithOverlay(bool PlayerData::Tutorial::*flag) {
        FoilFrameRow row;
        row.showOverlay = [](UI::TutorialsScreen& host) { host.ShowTutorial<Overlay>(false); };
        row.hideOverlay = [](UI::TutorialsScreen& host) { host.HideTutorial<Overlay>(false); };
        row.tutorialFlag = flag;
        return row;
    }

    std::function<void(UI::TutorialsScreen&)> showOverlay;
    std::function<void(UI::TutorialsScreen&)> hideOverlay;
    bool PlayerData::Tutorial::*tutorialFlag = nullptr;
    engine::Ease cameraEase = engine::Ease::Linear;
    EggMove eggMove = EggMove::SpinAndSettle;
    EndRotation endRotation = EndRotation::Fixed;
    engine::Vector3 endAngles{-90, 0, 0};
    // The spin-and-settle timings: the body's turn and the egg's settle.
    float spinDuration = 1;
    float settleDuration = 1;
    // The eased-settle timings: the body straightened first, then the egg settled with `settleEase`.
    float straightenDuration = 0.25f;
    float easedSettleDuration = 0.9f;
    engine::Ease settleEase = engine::Ease::OutSine;
    float targetEggScale = 1;
};
