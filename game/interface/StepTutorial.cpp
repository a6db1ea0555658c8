/*
 * Tracks an overlay with two flags: the caller's `active`, which lasts for one showing, and the
 * saved one, set once and not cleared here.
 */
#include "game/interface/StepTutorial.h"

bool StepTutorial::WasShown(Flag flag) { return PlayerData::Instance()->tutorials.Value().*flag; }

void StepTutorial::Show(bool& active, Flag flag, const std::function<void()>& showOverlay) {
    if (active) return;
    active = true;
    showOverlay();
    auto& tutorials = PlayerData::Instance()->tutorials;
    if (tutorials.Value().*flag) return;
    tutorials.EditValue().*flag = true;
    tutorials.Save();
}

void StepTutorial::Hide(bool& active, engine::SequenceHandle& wait, bool force, const std::function<void()>& hideOverlay) {
    wait.Stop();
    wait = {};
    // Forcing runs hideOverlay even when `active` says nothing is showing.
    if (!force && !active) return;
    active = false;
    hideOverlay();
}
