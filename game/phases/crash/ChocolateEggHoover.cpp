/*
 * Runs the lone-part cascade of the hoover shell. It replaces the base handler whole, so the
 * minimum-count rule does not apply here.
 */
#include "game/phases/crash/ChocolateEggHoover.h"

#include "game/phases/crash/Hoover.h"

void ChocolateEggHoover::OnKillEggPartHandler() {
    KillLoneParts([this](EggPart& part) {
        // Kill runs listeners and nested cascades before it returns, so the part is tested again
        // before the handover.
        engine::Ref<EggPart> killed(part);
        part.Kill(EggPart::kDirectionalForce, EggPart::kRotationForce, false);
        if (hoover && killed) hoover->TakeEggPart(*killed);
    });
    if (AllPartsKilled() && !allKillInvoked) {
        allKillInvoked = true;
        OnAllPartKilled.Raise();
    }
}
