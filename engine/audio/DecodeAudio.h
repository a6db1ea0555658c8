#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip from the bytes of a sound file (WAV, OGG and the other formats libsndfile reads),
// named `name`. Null, with an error naming the clip, when the bytes don't decode or the sound
// is larger than a clip may be. Touches no scene state, so the asset loader's worker may call it.
std::shared_ptr<AudioClip> DecodeAudio(std::span<const uint8_t> bytes, const std::string& name);

} // namespace engine
