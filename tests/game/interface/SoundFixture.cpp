/*
 * Builds the sound service the audio tests run against and observes what it plays. BuildSound
 * wires the service, its pool, the choice source and the playback sources within one construction
 * scope. PlayedBy, VoicesOf and PlayingClips then read the backend's voices, so a test sees what
 * really sounds and not what was requested.
 */
#include "tests/game/interface/SoundFixture.h"

#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/SourcePool.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace soundtest {

namespace {

engine::AudioSource& AddSource(engine::GameObject& parent, const std::string& name) {
    engine::AudioSource& source = engine::testing::AddSource(name);
    source.transform().SetParent(&parent.transform(), false);
    return source;
}

} // namespace

void FrameScript::OnUpdate() {
    // The callback gets the number before it is advanced, and frames are counted even while no
    // callback is set.
    if (onFrame) onFrame(frame_);
    ++frame_;
}

std::shared_ptr<engine::AudioClip> SoundFixture::Clip(const std::string& name, float seconds) {
    // The length is turned into a whole number of samples, and any fraction is cut off.
    return engine::testing::Tone(name, static_cast<int>(seconds * kFrequency), 1, kFrequency);
}

std::shared_ptr<SoundData> SoundFixture::Group(const std::string& name,
                                               std::vector<std::shared_ptr<engine::AudioClip>> clips) {
    auto group = std::make_shared<SoundData>();
    group->name = name;
    group->clips = std::move(clips);
    return group;
}

// The scope closes on return, so the service is set up after everything below has been wired. The
// pool list is added to and never cleared, so a second call in one test would keep the earlier
// sources in front.
Sound& SoundFixture::BuildSound(int poolSize, const std::function<void(Sound&)>& prepare) {
    engine::ConstructionScope scope;
    engine::GameObject& object = engine::GameObject::Create("Sound");
    sound = &object.AddComponent<Sound>();

    engine::GameObject& poolObject = engine::GameObject::Create("SourcePool");
    poolObject.transform().SetParent(&object.transform(), false);
    SourcePool& sourcePool = poolObject.AddComponent<SourcePool>();
    for (int i = 0; i < poolSize; ++i) {
        pool.push_back(&AddSource(poolObject, "Pool " + std::to_string(i)));
        // The fixture's list and the component's list are filled in the same order, so pool[0] is
        // also the first source the component holds.
        sourcePool.sources.emplace_back(pool.back());
    }
    choiceSource = &AddSource(object, "ChoicePhase");
    sound->choicePhase = choiceSource;

    engine::GameObject& playbackObject = engine::GameObject::Create("Playback");
    playbackObject.transform().SetParent(&object.transform(), false);
    playback = &playbackObject.AddComponent<AudioSourcePlayback>();
    playback->foilSource = AddSource(playbackObject, "Foil");
    playback->holdSource = AddSource(playbackObject, "Hold");
    playback->amboSource = AddSource(playbackObject, "Ambo");
    sound->playbackSources = playback;
    // This is the last chance to change the service before set-up, and by now the pool and the
    // other sources exist.
    if (prepare) prepare(*sound);
    return *sound;
}

FrameScript& SoundFixture::Script(std::function<void(int frame)> onFrame) {
    auto& script = engine::GameObject::Create("Script").AddComponent<FrameScript>();
    script.onFrame = std::move(onFrame);
    return script;
}

engine::NullAudioBackend& SoundFixture::Backend() const { return engine::testing::NullBackend(); }

int SoundFixture::VoicesOf(const std::shared_ptr<engine::AudioClip>& clip) const {
    return static_cast<int>(engine::testing::VoicesOf(clip).size());
}

// A clip sounding on two voices appears twice.
std::vector<const engine::AudioClip*> SoundFixture::PlayingClips() const {
    std::vector<const engine::AudioClip*> clips;
    for (const auto& voice : Backend().voices())
        if (voice.inUse && !voice.finished) clips.push_back(voice.clip.get());
    return clips;
}

std::string SoundFixture::PlayedBy(const std::function<void()>& action) {
    StopPool();
    // A multiset keeps count of repeated clips. If A already sounds once on the choice source and
    // the action starts A again, one A is matched off and the other is reported as new.
    std::multiset<const engine::AudioClip*> started;
    for (const engine::AudioClip* clip : PlayingClips()) started.insert(clip);
    action();
    std::vector<const engine::AudioClip*> added;
    for (const engine::AudioClip* clip : PlayingClips()) {
        auto before = started.find(clip);
        if (before != started.end()) started.erase(before);
        else added.push_back(clip);
    }
    // The pool is emptied again so that the next play finds its first source idle. Sources outside
    // the pool keep sounding.
    StopPool();
    // More than one new clip is recorded as a failure, but the first name is still returned and
    // the test goes on. Nothing started gives an empty name.
    if (added.size() > 1) ADD_FAILURE() << added.size() << " clips started by one play";
    return added.empty() ? "" : added.front()->name();
}

void SoundFixture::StopPool() {
    for (engine::AudioSource* source : pool) source->Stop();
}

} // namespace soundtest
