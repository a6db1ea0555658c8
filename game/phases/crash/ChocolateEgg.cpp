/*
 * Keeps the list of a shell's parts and reacts to part kills by killing those left with too few
 * live neighbours. Each such kill raises the shared event again, so the handler re-enters itself
 * before the outer loop goes on. The event names no part, so a kill in another shell runs this
 * handler too.
 */
#include "game/phases/crash/ChocolateEgg.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interface/Sound.h"

void ChocolateEgg::OnCreate() {
    for (EggPart* part : GetComponentsInChildren<EggPart>()) eggParts.emplace_back(part);
    parent = transform().parent();
}

void ChocolateEgg::OnEnable() { EggPart::OnKillPart.Add(this, &ChocolateEgg::OnKillEggPartHandler); }

void ChocolateEgg::OnDisable() { EggPart::OnKillPart.Remove(this, &ChocolateEgg::OnKillEggPartHandler); }

void ChocolateEgg::OnUpdate() {
    // Repeated each frame because turning the shell changes the depth of its parts against the
    // reference.
    if (updateColliders) CalculateMeshColliders();
}

void ChocolateEgg::CalculateMeshColliders() {
    // Without a holder the shell measures against itself.
    const engine::Transform& reference = parent ? *parent : transform();
    for (const auto& part : eggParts)
        if (part) part->CallculateMeshCollider(reference);
}

void ChocolateEgg::HideParts() {
    for (const auto& part : eggParts)
        if (part) part->gameObject().SetActive(false);
}

void ChocolateEgg::FindConnectedParts(bool clear) {
    for (const auto& part : eggParts)
        if (part) part->FindConnectedParts(clear);
}

// The index only moves forward, which holds because a kill is final. Reaching the list's size
// means no part is left, so an empty list counts as all killed.
size_t ChocolateEgg::FirstLiveIndex() {
    while (firstLive < eggParts.size() && (!eggParts[firstLive] || eggParts[firstLive]->IsKilled())) ++firstLive;
    return firstLive;
}

void ChocolateEgg::OnKillEggPartHandler() {
    Sound::Instance()->CrashPhaseHitSound(hitSoundType);
    KillLoneParts([](EggPart& part) { part.Kill(EggPart::kDirectionalForce, EggPart::kRotationForce, true); });
    // The flag is set before the event goes out. The outer runs of a cascade come through here
    // after the nested ones and would otherwise raise it again.
    if (AllPartsKilled() && !allKillInvoked) {
        allKillInvoked = true;
        OnAllPartKilled.Raise();
    }
    if (checkForMinimum) KillRemainingAtMinimum();
}

void ChocolateEgg::KillRemainingAtMinimum() {
    const auto from = eggParts.begin() + static_cast<std::ptrdiff_t>(FirstLiveIndex());
    const auto alive = std::count_if(from, eggParts.end(),
                                     [](const engine::Ref<EggPart>& part) { return part && !part->IsKilled(); });
    // With a minimum of 10, a shell with 11 live parts stays and one with 10 loses them all.
    if (alive > minimumCount) return;
    // A kill may bring down many parts through nested runs. If i is 3 and the first live part is
    // then 8, the loop goes on at max(4, 8) = 8.
    for (size_t i = FirstLiveIndex(); i < eggParts.size(); i = std::max(i + 1, FirstLiveIndex()))
        if (EggPart* part = eggParts[i].get(); part && !part->IsKilled())
            part->Kill(EggPart::kDirectionalForce, EggPart::kRotationForce, true);
}
