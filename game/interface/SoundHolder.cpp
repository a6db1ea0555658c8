/*
 * Plays a random clip of the chosen group through the pool.
 */
#include "game/interface/SoundHolder.h"

void SoundHolder::PlaySound(int index) {
    if (index < 0 || index >= static_cast<int>(sounds.size())) return;
    if (const auto& sound = sounds[static_cast<size_t>(index)]) sound->Play();
}
