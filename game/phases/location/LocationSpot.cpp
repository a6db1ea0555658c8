/*
 * Hides and shows a place's marker, with isHided dropping repeated calls so that a trigger is not
 * set twice.
 */
#include "game/phases/location/LocationSpot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

void LocationSpot::OnCreate() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void LocationSpot::Hide(bool immediate) {
    if (isHided) return;
    if (immediate) {
        if (body) body->gameObject().SetActive(false);
    } else if (animator) {
        animator->SetTrigger(kHideTrigger);
    }
    // Recorded even without a body or animator, so a later Show passes its guard.
    isHided = true;
}

void LocationSpot::Show() {
    if (!isHided) return;
    if (animator) animator->SetTrigger(kShowTrigger);
    isHided = false;
}
