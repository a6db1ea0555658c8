/*
 * Keeps the zone's one chosen item and tells listeners when it fills or empties. MagniteChooseable
 * and CheckForFreeSpot change choosedItem, and OnUpdate turns that change into an effect speed and
 * an event. When the phase completes, the held egg and its set go into GameStash for the steps
 * that follow.
 */
#include "game/phases/choice/ChoicePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameStash.h"
#include "game/core/ModelSetSystem.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/Egg.h"

// The phase has to be found here, before OnEnable subscribes to it.
void ChoicePoint::OnCreate() { choicePhase = GetComponentInParent<ChoicePhase>(true); }

// Subscribed before the level launch subscribes, so the egg and its set are stored before the
// next phase starts.
void ChoicePoint::OnEnable() {
    if (choicePhase) choicePhase->OnComplete().Add(this, &ChoicePoint::OnCompleteHandler);
}

void ChoicePoint::OnDisable() {
    if (choicePhase) choicePhase->OnComplete().Remove(this, &ChoicePoint::OnCompleteHandler);
}

bool ChoicePoint::CheckForChoose(engine::Vector3 position, float distanceExp) const {
    const engine::Vector3 centre = checkCenter ? checkCenter->position() : transform().position();
    // With chooseRadius 1 and distanceExp 0.5, a distance of 1.49 is inside and 1.5 is not.
    return engine::Vector3::Distance(centre, position) < chooseRadius + distanceExp;
}

void ChoicePoint::MagniteChooseable(IChooseable& item) {
    // The old item is punched out before the new one takes its place. Calling again with the same
    // item skips this and just moves it one step closer.
    if (choosedItem && choosedItem.get() != &item) choosedItem->UnChoose(true, kReplacedPunch);
    choosedItem = &item;
    item.Choose(chooseCenter ? *chooseCenter : transform());
}

void ChoicePoint::CheckForFreeSpot(IChooseable& item) {
    // Other items are ignored, so dragging a loose egg about can't empty the zone.
    if (choosedItem.get() != &item) return;
    item.UnChoose(false, 0);
    choosedItem = {};
}

void ChoicePoint::OnTriggerEnter(engine::Collider& other) {
    auto* item = other.gameObject().GetComponent<IChooseable>();
    // An item still in the player's grip may enter; only a loose, unchosen one is pushed back.
    if (item && !item->IsChoosed() && !item->IsInGrip()) item->UnChoose(true, kIntruderPunch);
}

void ChoicePoint::OnTriggerStay(engine::Collider& other) {
    auto* item = other.gameObject().GetComponent<IChooseable>();
    // Choose eases by a fraction per call, so these repeated calls carry the item to the centre.
    if (item && item->IsChoosed()) item->Choose(chooseCenter ? *chooseCenter : transform());
}

void ChoicePoint::OnUpdate() {
    // isFxBig remembers the last reported state, so each event is raised once per change. Swapping
    // one item for another between two updates raises neither.
    if (choosedItem && !isFxBig) {
        if (fx) fx->main().startSpeed = kFxBigSpeed;
        isFxBig = true;
        OnSelectEgg.Raise();
    } else if (!choosedItem && isFxBig) {
        if (fx) fx->main().startSpeed = kFxSmallSpeed;
        isFxBig = false;
        OnDeSelectEgg.Raise();
    }
}

void ChoicePoint::OnCompleteHandler() {
    auto* egg = dynamic_cast<Egg*>(choosedItem.get());
    if (!egg) return;
    GameStash::eggFromChoice = &egg->gameObject();
    GameStash::set = ModelSetSystem::Instance()->GetModelSetByType(egg->setType, egg->shelfId);
    // Also makes the egg ignore further Choose calls, which OnTriggerStay may still send.
    egg->FinishScaleDownBody();
    egg->HideTitlePoint(kHideTitleDelay);
}
