#pragma once

#include "tests/selfplay/SteadyButton.h"
#include "tests/selfplay/Strategy.h"

namespace selfplay {

// Three of the tray's pictures carried onto the toy, each let go over another part of it (the
// picture rides above the finger), then Next. On even levels the epic sticker's offer is taken
// first, its ad watched to the reward, and it is among the three.
class StickerStrategy : public Strategy {
public:
    const char* name() const override { return "sticker"; }
    bool Plays(const SceneView& view) const override;
    void Tick(const SceneView& view, Gesture& gesture) override;
    void Reset() override;

    static constexpr int kStickers = 3;

private:
    int carried_ = 0;
    SteadyButton button_;
    int settle_ = 0;
};

} // namespace selfplay
