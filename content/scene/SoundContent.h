#pragma once

class Sound;

// The Sound object of the main scene, a root kept across scene loads: the mixer with its game
// and music groups (exposed as "GameSoundVolume" and "MusicVolume"), the eight pooled
// one-shot sources, the egg-choice source, the three playback sources, the music loop, and
// every clip group of the catalogue read from the "SoundGroups" data asset. A clip that does
// not load is left out of its group; a group the file lacks is an error naming it. After a
// scene reload the Sound kept from before is returned instead of a second one.
class SoundContent {
public:
    static constexpr int kPoolSize = 8;
    static constexpr const char* kGameSoundParameter = "GameSoundVolume";
    static constexpr const char* kMusicParameter = "MusicVolume";

    static Sound& BuildSound();
};
