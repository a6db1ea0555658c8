#pragma once

#include "content/phases/LinkPhaseTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

// The sticker step's template: the toy kept where the assembly step left it, framed big above the
// tray, on a chunky pastel drum with a star emblem cut onto its front, a sparkle for each stuck
// sticker and confetti for the finished toy.
class StickerPhaseTemplate {
public:
    static constexpr engine::Vector3 kModelSpot = LinkPhaseTemplate::kModelSpot;
    static constexpr float kDrumRadius = 0.5f;
    static constexpr float kDrumHeight = 0.2f;
    // The drum's centre, its top at the toy's feet.
    static constexpr engine::Vector3 kDrumCentre{kModelSpot.x, kModelSpot.y - kDrumHeight / 2, kModelSpot.z};
    static constexpr const char* kEmblemImage = "stickers/sticker_heroes_star.png";

    // Starts decoding the emblem's picture on a thread of its own, behind the loading bar, so the
    // first level's phase does not wait for it.
    static void PrepareEmblem();
    static engine::GameObject& Build();
};
