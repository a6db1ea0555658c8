#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A tree of groups under "Master", with group volumes exposed as named parameters in decibels
// (0 is unchanged, -80 is silence). Groups are handed out as shared pointers that keep their
// mixer alive, so a source routed to a group never outlives it.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master() { return Share(groups_.front().get()); }
    // A new group under `parent` (the master when null, or when `parent` belongs to another mixer).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    // Groups whose path contains `subPath`, in the order they were added.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    // The first group with exactly this name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // Makes `group`'s volume settable as `parameter`. False (warning) for a taken name or a
    // group of another mixer.
    bool ExposeVolume(std::string parameter, const AudioMixerGroup& group);
    // False when no parameter has that name; NaN is refused. The value is clamped to [-80, 20].
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    explicit AudioMixer(std::string name);
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group);
    bool Owns(const AudioMixerGroup& group) const;
    AudioMixerGroup* FindExposed(std::string_view parameter) const;

    struct ExposedVolume {
        std::string parameter;
        AudioMixerGroup* group;
    };

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<ExposedVolume> exposed_;
};

} // namespace engine
