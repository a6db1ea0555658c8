/*
 * Prepares a toy's parts and slots on creation, then shakes the toy at each connection and, once
 * no part is left loose, triggers the completion and raises OnComplete. Parts meet slots in two
 * ways: by equal index in `useableParts` and `useablePartProjections` for the slot's looks, and
 * through `correctPairs` for the slot that is right for the part. Mistakes in this data are logged
 * with the toy's name, and the set-up goes on with what is there.
 */
#include "game/phases/assembly/LinkModel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "game/interface/Sound.h"
#include "game/phases/assembly/AnimatorSpeedTween.h"
#include "game/phases/assembly/LinkModelPart.h"
#include "game/phases/assembly/LinkModelPartProjection.h"

void LinkModel::OnCreate() {
    for (size_t i = 0; i < useableParts.size(); ++i) {
        LinkModelPart* part = useableParts[i].get();
        if (!part) {
            ReportTemplateError(engine::Format("part {0} of the list is missing", i));
            continue;
        }
        InitializePart(static_cast<int>(i), *part);
    }
}

void LinkModel::InitializePart(int index, LinkModelPart& part) {
    const LinkPair* pair = GetModelPartPair(part);
    // Only reported: the part is initialized all the same, and its slot is tried next.
    if (!pair || !pair->correctProjection)
        ReportTemplateError(engine::Format("part {0} has no pair with a slot", part.gameObject().name()));
    part.Initialize(*this);
    InitializeSlot(index, part);
    CheckSockets(part);
}

void LinkModel::InitializeSlot(int index, const LinkModelPart& part) {
    const size_t at = static_cast<size_t>(index);
    // Part 2 takes slot 2. The bound is tested first, since a list of two slots has no element 2
    // to read.
    if (at >= useablePartProjections.size() || !useablePartProjections[at]) {
        ReportTemplateError(engine::Format("part {0} has no slot {1} ({2} slots for {3} parts)",
                                           part.gameObject().name(), index, useablePartProjections.size(),
                                           useableParts.size()));
        return;
    }
    // Both looks are passed on as references below, so neither may be null.
    if (!projectionQvMaterial || !highlightProjectionQvMaterial) {
        ReportTemplateError(engine::Format("slot {0} has no normal or highlighted look",
                                           useablePartProjections[at]->gameObject().name()));
        return;
    }
    useablePartProjections[at]->Initialize(*projectionQvMaterial, *highlightProjectionQvMaterial);
}

void LinkModel::CheckSockets(const LinkModelPart& part) const {
    for (const Socket& socket : part.sockets) {
        // One message per socket: the one about the aim names the child, so the child is checked
        // first.
        if (!socket.modelPart)
            ReportTemplateError(engine::Format("part {0} has a socket without a child", part.gameObject().name()));
        else if (!socket.socketAim)
            ReportTemplateError(engine::Format("part {0} has a socket without an aim; {1} hangs on nothing",
                                               part.gameObject().name(), socket.modelPart->gameObject().name()));
    }
}

void LinkModel::ReportTemplateError(const std::string& problem) const {
    engine::Log::Error(engine::Format("[LinkModel] toy {0}: {1}", gameObject().name(), problem));
}

// The event belongs to the class, not to one part, so a connection anywhere reaches every enabled
// toy; each then checks its own parts.
void LinkModel::OnEnable() { LinkModelPart::OnConnected.Add(this, &LinkModel::OnPartConnected); }

void LinkModel::OnDisable() { LinkModelPart::OnConnected.Remove(this, &LinkModel::OnPartConnected); }

void LinkModel::OnPartConnected() {
    // A raise keeps the handlers it started with: a toy switched off by an earlier handler of
    // this very raise must not answer it.
    if (!isActiveAndEnabled()) return;
    Shake();
    if (!AreAllPartsConnected()) return;
    // Triggered before the raise, so the handlers of OnComplete find the completion already under
    // way.
    Complete();
    OnComplete.Raise();
}

bool LinkModel::AreAllPartsConnected() const {
    // A missing part counts as loose and keeps the toy from completing, whereas an empty list
    // counts as connected.
    return std::all_of(useableParts.begin(), useableParts.end(),
                       [](const engine::Ref<LinkModelPart>& part) { return part && part->IsConnected(); });
}

engine::Transform* LinkModel::AnimatorBody() const {
    // The child count is checked because there may be nothing under the animator for GetChild(0)
    // to return.
    if (!projectionAnimator || projectionAnimator->transform().childCount() == 0) return nullptr;
    return projectionAnimator->transform().GetChild(0);
}

// Matches by address, and the first pair wins. The result points into `correctPairs` and holds
// until that list changes.
const LinkPair* LinkModel::GetModelPartPair(const LinkModelPart& part) const {
    for (const LinkPair& pair : correctPairs)
        if (pair.linkPart == &part) return &pair;
    return nullptr;
}

void LinkModel::GroupAsCompleted() {
    // Goes through the pairs, not the parts, so a part without a pair is left as it is.
    for (LinkPair& pair : correctPairs) {
        pair.Group();
        pair.HideProjection();
    }
}

void LinkModel::DisableShadows() {
    for (const auto& part : useableParts)
        if (part) part->DisableShadows();
}

void LinkModel::Shake() {
    Sound::Instance()->PartShake();
    SetTrigger("shake");
}

void LinkModel::Complete() { SetTrigger("complete"); }

void LinkModel::JumpDown() { SetTrigger("jumpDown"); }

void LinkModel::SetTrigger(const char* trigger) {
    if (projectionAnimator) projectionAnimator->SetTrigger(trigger);
}

void LinkModel::StopAnimation() {
    // Eases the speed to 0 and so holds the pose; the state is not reset, and UnStopAnimation
    // continues from there, easing to 1 whatever the speed was before.
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 0.0f, kAnimationSpeedDuration);
}

void LinkModel::UnStopAnimation() {
    if (projectionAnimator) TweenAnimatorSpeed(*projectionAnimator, 1.0f, kAnimationSpeedDuration);
}
