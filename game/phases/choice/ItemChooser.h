#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/phases/choice/IChooseable.h"

class ChoicePoint;
class Egg;

// The choice step's touch: grips an egg in the frame update, drags it and draws it into the
// choice zone in the physics steps, and pulls in a released egg that comes within reach.
class ItemChooser : public engine::Behaviour {
public:
    // How much farther than the zone's radius a released egg is still pulled in from.
    static constexpr float kDroppedReach = 0.475f;

    engine::Event<Egg&> OnMouseUp;
    engine::Event<Egg&> OnEggStartHold;
    engine::Event<Egg&> OnDroppedEggSelected;

    uint32_t gripMask = 0;
    engine::Ref<ChoicePoint> choicePoint;
    engine::Vector3 gripOffset;
    engine::Ref<IChooseable> choosedItem;
    engine::Ref<IChooseable> lastChoosedItem;
    bool eggDroppedSelected = false;
    bool IsCompleted = false;

    IChooseable* ChoosedItem() const { return choosedItem.get(); }

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void TryGrip();
    void Release();
    void Drag();
    void PullReleased();
};
