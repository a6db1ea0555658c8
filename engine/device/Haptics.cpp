/*
 * Passes each haptic to the one installed backend, which is never null: a recording one is made at
 * first use and whenever SetBackend gets null.
 */
#include "engine/device/Haptics.h"

namespace engine {
namespace {

std::unique_ptr<IHapticsBackend>& Installed() {
    static std::unique_ptr<IHapticsBackend> backend = std::make_unique<RecordingHapticsBackend>();
    return backend;
}

} // namespace

void Haptics::Play(HapticType type, HapticRumble rumble) { backend().Play(type, rumble); }

void Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<RecordingHapticsBackend>();
}

IHapticsBackend& Haptics::backend() { return *Installed(); }

RecordingHapticsBackend& Haptics::Reset() {
    auto fresh = std::make_unique<RecordingHapticsBackend>();
    // Taken before the move, which leaves fresh null but the object in place.
    RecordingHapticsBackend& recording = *fresh;
    Installed() = std::move(fresh);
    return recording;
}

} // namespace engine
