#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/log/Log.h"
#include "game/core/LevelPhase.h"

namespace gametest {

// A step variant implementing Interface that notes each call as "<label>.<call>", and logs it as
// "variant <label>.<call>" so its calls fall in order among the dispatcher's own lines. It
// completes on command; it may complete again from its End, as a careless variant could, or on
// every frame once told, as some variants do.
template <typename Interface>
class FakeVariant : public engine::Behaviour, public Interface {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Called with every call noted, after it is noted.
    static std::function<void(std::string_view)>& Observer() {
        static std::function<void(std::string_view)> observer;
        return observer;
    }

    engine::Transform& Transform() override { return transform(); }
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override {
        initializedWith = &levelPhase;
        Note("Initialize");
    }
    void Play() override { Note("Play"); }
    void End() override {
        Note("End");
        if (completesAgainOnEnd) onComplete.Raise();
    }
    void Clear() override { Note("Clear"); }

    void Complete() { onComplete.Raise(); }

    std::string label;
    bool completesAgainOnEnd = false;
    bool completesEveryFrame = false;
    const LevelPhase* initializedWith = nullptr;

protected:
    void OnUpdate() override {
        if (completesEveryFrame) onComplete.Raise();
    }

    void Note(std::string_view call) {
        Journal().push_back(label + "." + std::string(call));
        engine::Log::Info("variant " + Journal().back());
        if (Observer()) Observer()(Journal().back());
    }

private:
    engine::Event<> onComplete;
};

} // namespace gametest
