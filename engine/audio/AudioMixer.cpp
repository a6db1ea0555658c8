/*
 * Owns a flat list of groups whose parent pointers form the tree, plus a list of parameter names
 * that point at groups. The constructor adds the master first, so the front of the list is the
 * root that other groups fall back to. Each group sits in its own allocation, which keeps parent
 * and parameter pointers valid as the list grows.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.emplace_back(new AudioMixerGroup(*this, "Master", nullptr));
}

// The aliasing constructor points at the group but shares ownership of the mixer. It needs a mixer
// already held by a shared_ptr, which is why Create is the only public way to make one.
std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* group) {
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

bool AudioMixer::Owns(const AudioMixerGroup& group) const { return group.mixer_ == this; }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    // The cast drops const only from a group this mixer made and holds as non-const.
    AudioMixerGroup* under = parent && Owns(*parent) ? const_cast<AudioMixerGroup*>(parent) : groups_.front().get();
    groups_.emplace_back(new AudioMixerGroup(*this, std::move(name), under));
    return Share(groups_.back().get());
}

// Matches any part of the path, so "Music" finds "Master/Music" and also "Master/Music/Jingles".
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (auto& group : groups_)
        if (group->path().find(subPath) != std::string::npos) found.push_back(Share(group.get()));
    return found;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& group : groups_)
        if (group->name() == name) return Share(group.get());
    return nullptr;
}

// Parameter names are unique, but one group may be exposed under several.
bool AudioMixer::ExposeVolume(std::string parameter, const AudioMixerGroup& group) {
    if (!Owns(group)) {
        Log::Warning(Format("Mixer '{0}' can't expose '{1}': group '{2}' belongs to another mixer", name_, parameter,
                            group.name()));
        return false;
    }
    if (FindExposed(parameter)) {
        Log::Warning(Format("Mixer '{0}' already exposes a parameter '{1}'", name_, parameter));
        return false;
    }
    exposed_.push_back({std::move(parameter), const_cast<AudioMixerGroup*>(&group)});
    return true;
}

AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const auto& exposed : exposed_)
        if (exposed.parameter == parameter) return exposed.group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindExposed(parameter);
    // NaN is stopped here because clamping can't be relied on to bring it into range.
    if (!group || std::isnan(decibels)) return false;
    group->SetVolumeDecibels(decibels);
    return true;
}

// Gives the clamped value, so setting 50 reads back as 20. `decibels` is untouched on failure.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    AudioMixerGroup* group = FindExposed(parameter);
    if (!group) return false;
    decibels = group->volumeDecibels();
    return true;
}

} // namespace engine
