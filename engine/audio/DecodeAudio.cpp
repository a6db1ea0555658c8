/*
 * Turns the bytes of a sound file into a clip by letting libsndfile read them through memory
 * callbacks. The callbacks share a MemoryFile, whose position stays between 0 and the byte count.
 * DecodeAudio opens the sound, checks its format before allocating, then copies it chunk by chunk
 * into a new clip. A clip is returned only when every promised sample arrived.
 */
#include "engine/audio/DecodeAudio.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kChunkSamples = 4096;

// libsndfile reads the bytes in place through these callbacks.
struct MemoryFile {
    std::span<const uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(file->bytes.size());
    // With 100 bytes, SEEK_END and an offset of -10 give 90. A target outside the data returns -1
    // and leaves the position alone; the end itself is allowed.
    sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? size : 0;
    sf_count_t target = base + offset;
    if (target < 0 || target > size) return -1;
    file->position = target;
    return target;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t available = static_cast<sf_count_t>(file->bytes.size()) - file->position;
    // Reads near the end come back short, and 0 at the end. Seeking never passes the size, so the
    // upper bound can't fall below 0.
    sf_count_t copied = std::clamp<sf_count_t>(count, 0, available);
    if (copied > 0) std::memcpy(destination, file->bytes.data() + file->position, static_cast<size_t>(copied));
    file->position += copied;
    return copied;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

std::shared_ptr<AudioClip> Fail(const std::string& name, std::string_view reason) {
    Log::Error(Format("Audio clip '{0}' could not be decoded: {1}", name, reason));
    return nullptr;
}

// Why the format can't make a clip, or null.
const char* ProblemWith(const SF_INFO& info) {
    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels) return "unsupported channel count";
    if (info.samplerate < AudioClip::kMinFrequency || info.samplerate > AudioClip::kMaxFrequency)
        return "unsupported sample rate";
    if (info.frames <= 0) return "the file holds no samples";
    // Dividing the limit avoids overflow in frames x channels. The channel check above must come
    // first, as it rules out a division by zero.
    if (info.frames > AudioClip::kMaxValues / info.channels) return "the sound is too long";
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> DecodeAudio(std::span<const uint8_t> bytes, const std::string& name) {
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    // There is no handle after a failed open, so the reason is asked for with null.
    if (!sound) return Fail(name, sf_strerror(nullptr));
    struct Closer {
        SNDFILE* sound;
        // Closes the sound on every return below. It is declared after `file` and `io`, so it runs
        // while they still exist.
        ~Closer() { sf_close(sound); }
    } closer{sound};

    if (const char* problem = ProblemWith(info))
        return Fail(name, Format("{0} ({1} samples, {2} channels, {3} Hz)", problem, static_cast<long long>(info.frames),
                                 info.channels, info.samplerate));
    int samples = static_cast<int>(info.frames);
    auto clip = AudioClip::Create(name, samples, info.channels, info.samplerate);
    if (!clip) return nullptr;

    // Read in chunks straight into the clip, so a long sound is never held twice.
    std::vector<float> chunk(static_cast<size_t>(kChunkSamples) * static_cast<size_t>(info.channels));
    int decoded = 0;
    while (decoded < samples) {
        // Counts frames, not single values: 10000 samples are read as 4096, 4096 and 1808.
        sf_count_t wanted = std::min(kChunkSamples, samples - decoded);
        sf_count_t read = sf_readf_float(sound, chunk.data(), wanted);
        if (read <= 0) break;
        // The span holds read x channels values, while the offset `decoded` counts samples per
        // channel.
        clip->SetData(std::span<const float>(chunk).first(static_cast<size_t>(read * info.channels)), decoded);
        decoded += static_cast<int>(read);
    }
    // Checked before the count, so a decoder error is reported with its own reason rather than as
    // a truncated file.
    if (sf_error(sound) != SF_ERR_NO_ERROR) return Fail(name, sf_strerror(sound));
    if (decoded != samples) return Fail(name, Format("the file is truncated ({0} of {1} samples)", decoded, samples));
    return clip;
}

} // namespace engine
