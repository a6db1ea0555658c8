/*
 * Resets the audition source, if one is set, before deactivating the object holding this
 * behaviour.
 */
#include "game/interface/SoundPreview.h"

#include "engine/core/GameObject.h"

void SoundPreview::OnCreate() {
    if (source) {
        source->SetClip(nullptr);
        source->SetOutputAudioMixerGroup(nullptr);
        source->SetVolume(1);
        source->SetPitch(1);
    }
    gameObject().SetActive(false);
}
