#pragma once

#include <memory>
#include <string>

class Sound;
class SoundData;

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
    // A clip group of the catalogue on the game mixer group of the scene's Sound, for the
    // templates that hold their own (a phase's start sound); null, with an error naming it, as
    // for the Sound's own groups.
    static std::shared_ptr<SoundData> GameGroup(const std::string& name);
};
