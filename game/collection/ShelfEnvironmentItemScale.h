#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "game/collection/IShelfEnvironmentItem.h"

// A decoration that pops in (overshooting to 1.1, with an optional puff) and shrinks away.
class ShelfEnvironmentItemScale : public engine::Behaviour, public IShelfEnvironmentItem {
public:
    static constexpr float kOvershootScale = 1.1f;
    static constexpr float kGrowDuration = 0.2f;
    static constexpr float kSettleDuration = 0.1f;
    static constexpr float kShrinkDuration = 0.3f;

    void Show(bool immediate) override;
    void Hide(bool immediate) override;

    float delayToShowUp = 0;
    bool useSpawnFx = false;
    std::shared_ptr<engine::ObjectTemplate> spawnFx;

private:
    void SpawnFx();
    void Settle();

    // One animation at a time: a hide during the pop must not be undone by its settle.
    engine::Tween scaleTween;
};
