#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/event/Event.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/LevelData.h"

namespace gametest {

// A level phase for tests: notes each call as "<label>.<call>" in a shared journal and
// completes by hand, inside its own Play, or a number of frames after Play.
class TestPhase : public engine::Behaviour, public ILevelPhase {
public:
    enum class Completion { Manual, DuringPlay, AfterFrames };

    static std::vector<std::string>& Journal();
    // Called with every call a phase notes, after it is noted.
    static std::function<void(TestPhase&, std::string_view)>& Observer();
    static TestPhase* Find(std::string_view label);

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    void Complete() { onComplete.Raise(); }

    std::string label;
    Completion completion = Completion::Manual;
    int frames = 0;

private:
    engine::Sequence CompleteAfterFrames();
    void Note(std::string_view call);

    engine::Event<> onComplete;
};

struct PhaseRecipe {
    std::string label;
    bool isInWidget = true;
    TestPhase::Completion completion = TestPhase::Completion::Manual;
    int frames = 0;
};

engine::ObjectTemplate PhaseTemplate(const PhaseRecipe& recipe);
// The records cycle through the six record kinds: the kind must not matter.
std::shared_ptr<LevelData> MakeLevel(const std::vector<PhaseRecipe>& phases);
int CountInJournal(std::string_view entry);

} // namespace gametest
