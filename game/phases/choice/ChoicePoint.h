#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/phases/choice/IChooseable.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine
class ChoiceContainer;
class ChoicePhase;

// The choice zone: holds at most one egg, punches out one that comes in unasked, and hands the
// chosen egg and its set to the level when the phase completes.
class ChoicePoint : public engine::Behaviour {
public:
    static constexpr float kReplacedPunch = 65;
    static constexpr float kIntruderPunch = 30;
    static constexpr float kFxBigSpeed = 1;
    static constexpr float kFxSmallSpeed = 0.3f;
    static constexpr float kHideTitleDelay = 0.7f;

    engine::Event<> OnSelectEgg;
    engine::Event<> OnDeSelectEgg;

    float chooseRadius = 1;
    engine::Ref<engine::Transform> checkCenter;
    engine::Ref<engine::Transform> chooseCenter;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<ChoiceContainer> choiceContainer;
    bool isFxBig = false;
    engine::Ref<IChooseable> choosedItem;
    engine::Ref<ChoicePhase> choicePhase;

    IChooseable* ChoosedItem() const { return choosedItem.get(); }
    // Strictly closer to the centre than the radius plus `distanceExp`.
    bool CheckForChoose(engine::Vector3 position, float distanceExp) const;
    void MagniteChooseable(IChooseable& item);
    // Dragging the chosen item out frees the zone.
    void CheckForFreeSpot(IChooseable& item);
    void OnCompleteHandler();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
