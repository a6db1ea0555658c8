#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorController.h"
#include "game/phases/sticker/StickerContainerWidget.h"

// The sticker phase's tray along the bottom of the screen: a rounded pastel panel with a row of
// six slot cushions (or a scrolling strip of one row per set), each slot a die-cut sticker
// image, the epic one behind its rewarded offer and under a star badge.
class StickerTrayContent {
public:
    static constexpr int kColumns = 6;

    // As a child of `canvas`, inside the scene's construction scope.
    static UI::StickerContainerWidget& Build(engine::Transform& canvas);
    // One slot: its cushion, the bobbing holder with the image, the badge and the offer.
    static engine::ObjectTemplate SlotTemplate();
    // One set's row of slots in the scrolling strip.
    static engine::ObjectTemplate ContainerTemplate();
    // "shake" wiggles the tray, "idle" settles it.
    static std::shared_ptr<const engine::AnimatorController> TrayController();
    // The slot's idle bob (phase by "offset"), lifted while "grip" holds until "ungrip".
    static std::shared_ptr<const engine::AnimatorController> SlotController();
};
