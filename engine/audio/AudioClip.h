#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Sound data: interleaved float samples in [-1, 1], made in code or decoded from a file.
// A "sample" in counts and offsets is one frame (one value per channel).
class AudioClip {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinFrequency = 1000;
    static constexpr int kMaxFrequency = 384000;
    // Values over all channels; about six minutes of 48 kHz stereo.
    static constexpr long long kMaxValues = 1LL << 25;

    // A silent clip, or null (error logged) when a size is out of range.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    const std::string& name() const { return name_; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    // Copies interleaved values in from `offsetSamples`, wrapping to the start at the end;
    // at most one clip's worth is copied. False (error logged) for an offset outside the clip.
    bool SetData(std::span<const float> data, int offsetSamples);
    // The same copy out.
    bool GetData(std::span<float> data, int offsetSamples) const;

    std::span<const float> interleaved() const { return data_; }
    // Rises on every SetData, so backends know when to upload again.
    unsigned long long version() const { return version_; }

private:
    AudioClip(std::string name, int samples, int channels, int frequency);
    bool CheckOffset(int offsetSamples, const char* operation) const;

    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
    unsigned long long version_ = 0;
};

} // namespace engine
