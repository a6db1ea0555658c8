/*
 * Stores one group's settings and combines the groups above an object into a single Effect.
 * EffectOn climbs from the object to the root on each call and caches nothing, while the setters
 * report to UiChanges.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

CanvasGroup::CanvasGroup() { UiChanges::Touch(); }

CanvasGroup::~CanvasGroup() { UiChanges::Touch(); }

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping comes before the comparison, so asking for 1.5 when alpha is already 1 counts as no
    // change.
    alpha = Mathf::Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    UiChanges::Touch();
}

void CanvasGroup::SetInteractable(bool interactable) {
    interactable_ = interactable;
    UiChanges::Touch();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    UiChanges::Touch();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    ignoreParentGroups_ = ignore;
    UiChanges::Touch();
}

void CanvasGroup::OnEnable() { UiChanges::Touch(); }

void CanvasGroup::OnDisable() { UiChanges::Touch(); }

// Nested alphas multiply, so 0.5 inside 0.5 gives 0.25, and one group that says no is enough to
// clear a flag. CanvasTraversal applies the same rules from the top down; keep the two in step.
CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        const RectTransform* rect = RectTransform::Of(at->gameObject());
        const CanvasGroup* group = rect ? rect->parts().canvasGroup : nullptr;
        // A disabled group is skipped before its ignoreParentGroups_ is read, so it cannot cut the
        // chain either.
        if (!group || !group->isActiveAndEnabled()) continue;
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable_;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
        if (group->ignoreParentGroups_) break;
    }
    return effect;
}

} // namespace engine
