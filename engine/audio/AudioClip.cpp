/*
 * Creates fixed-size sample buffers and copies data in and out of them as rings. Create checks the
 * sizes before anything is allocated, and the copies rely on those limits. Offsets count frames
 * while spans count single values, so both copies multiply the offset by the channel count first.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    const char* problem = nullptr;
    if (lengthSamples <= 0) problem = "its length must be at least one sample";
    else if (channels < 1 || channels > kMaxChannels) problem = "it must have 1 to 8 channels";
    else if (frequency < kMinFrequency || frequency > kMaxFrequency) problem = "its frequency must be 1000 to 384000 Hz";
    else if (static_cast<long long>(lengthSamples) * channels > kMaxValues) problem = "it is too long";
    if (problem) {
        Log::Error(Format("Audio clip '{0}' can't be created ({1} samples, {2} channels, {3} Hz): {4}", name,
                          lengthSamples, channels, frequency, problem));
        return nullptr;
    }
    // The constructor is private, so make_shared can't reach it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.0f) {}

bool AudioClip::CheckOffset(int offsetSamples, const char* operation) const {
    if (offsetSamples >= 0 && offsetSamples < samples_) return true;
    Log::Error(Format("Audio clip '{0}' {1}: offset {2} is outside its {3} samples", name_, operation, offsetSamples,
                      samples_));
    return false;
}

// Copies in two runs, up to the end of the clip and then from its start. With 4 stereo samples (8
// values), offset 3 and 5 values given, start is 6: two values go to 6 and 7, the other three to 0
// to 2.
bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!CheckOffset(offsetSamples, "SetData")) return false;
    size_t total = data_.size();
    size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    size_t count = std::min(data.size(), total);
    size_t first = std::min(count, total - start);
    std::copy_n(data.begin(), first, data_.begin() + static_cast<std::ptrdiff_t>(start));
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(first), count - first, data_.begin());
    ++version_;
    return true;
}

// Mirrors SetData's two runs. When `data` is larger than the clip, the values past one clip's
// worth are left untouched.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (!CheckOffset(offsetSamples, "GetData")) return false;
    size_t total = data_.size();
    size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    size_t count = std::min(data.size(), total);
    size_t first = std::min(count, total - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), first, data.begin());
    std::copy_n(data_.begin(), count - first, data.begin() + static_cast<std::ptrdiff_t>(first));
    return true;
}

} // namespace engine
