#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Behaviour.h"
#include "game/interface/AudioSourcePlayback.h"
#include "game/interface/Sound.h"
#include "game/interface/SoundData.h"
#include "tests/game/support/GameTest.h"

namespace soundtest {

// Calls `onFrame` with its frame number (0 for the first) from its update, as game code calls
// the sound service: before the frame's sequences resume.
class FrameScript : public engine::Behaviour {
public:
    std::function<void(int frame)> onFrame;

protected:
    void OnUpdate() override;

private:
    int frame_ = 0;
};

// A Sound object as content builds it: a pool, the egg-choice source and the playback sources
// beneath it, on the null backend, with clips whose names say what played.
class SoundFixture : public gametest::GameTest {
protected:
    // 6000 Hz: a 1/60 s frame is exactly 100 samples.
    static constexpr int kFrequency = 6000;

    // A tone of `seconds`.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f);
    static std::shared_ptr<SoundData> Group(const std::string& name,
                                            std::vector<std::shared_ptr<engine::AudioClip>> clips);

    // Built in one construction scope, so set-up sees every source; `prepare` fills the
    // service's fields before set-up runs.
    Sound& BuildSound(int poolSize = 8, const std::function<void(Sound&)>& prepare = {});
    FrameScript& Script(std::function<void(int frame)> onFrame);

    engine::NullAudioBackend& Backend() const;
    // The voices playing `clip`, one-shots included.
    int VoicesOf(const std::shared_ptr<engine::AudioClip>& clip) const;
    // The clips of every playing voice, in voice order.
    std::vector<const engine::AudioClip*> PlayingClips() const;
    // Runs `action` and names the one clip it started ("" for none); the pool is stopped
    // before and after, so each pooled play is seen alone.
    std::string PlayedBy(const std::function<void()>& action);
    void StopPool();

    Sound* sound = nullptr;
    std::vector<engine::AudioSource*> pool;
    engine::AudioSource* choiceSource = nullptr;
    AudioSourcePlayback* playback = nullptr;
};

} // namespace soundtest
