/*
 * Applies the 3D choice at set-up to the child sources it finds, not to the entries of `sources`.
 */
#include "game/interface/SourcePool.h"

#include "game/interface/Sound.h"

void SourcePool::Setup() {
    float spatialBlend = Sound::Instance()->Use3D() ? 1.0f : 0.0f;
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(false))
        source->SetSpatialBlend(spatialBlend);
}
