#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextMesh;
class Transform;
} // namespace engine

// The bubble over the choice zone with the chosen egg's epic chance.
class EpicBubble : public engine::Behaviour {
public:
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopDuration = 0.2f;
    static constexpr float kSettleDuration = 0.1f;
    static constexpr float kHideDuration = 0.2f;

    engine::Ref<engine::TextMesh> percentTMP;
    engine::Ref<engine::Transform> scaleBody;
    engine::Tween scaleTweener;
    engine::Vector3 startScale = engine::Vector3::one();

    // Pops the body in from wherever its last scale tween would have ended.
    void Show(float percent);
    void Hide(bool immediate);

protected:
    void OnCreate() override;
};
