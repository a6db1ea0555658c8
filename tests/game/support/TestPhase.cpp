/*
 * Builds levels out of scripted phases and records what is called on them. MakeLevel wraps each
 * recipe in a template, the template creates a TestPhase when it is instantiated, and each phase
 * call passes through Note into one journal and on to the observer. Journal and observer are
 * function statics that live for the whole process, so entries and a set observer stay until a
 * test clears them.
 */
#include "tests/game/support/TestPhase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Awaitables.h"
#include "game/core/LevelPhase.h"

namespace gametest {

std::vector<std::string>& TestPhase::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::function<void(TestPhase&, std::string_view)>& TestPhase::Observer() {
    static std::function<void(TestPhase&, std::string_view)> observer;
    return observer;
}

TestPhase* TestPhase::Find(std::string_view label) {
    for (TestPhase* phase : engine::FindObjectsOfType<TestPhase>())
        if (phase->label == label && !phase->IsDestroying()) return phase;
    return nullptr;
}

void TestPhase::Initialize(const LevelPhase& levelPhase) { Note("Initialize"); }

void TestPhase::Play() {
    Note("Play");
    if (completion == Completion::DuringPlay) Complete();
    else if (completion == Completion::AfterFrames) StartSequence(CompleteAfterFrames());
}

void TestPhase::End() { Note("End"); }

void TestPhase::Clear() {
    Note("Clear");
    engine::Destroy(gameObject());
}

engine::Sequence TestPhase::CompleteAfterFrames() {
    // With frames at 0 the loop awaits nothing and goes straight on to Complete.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    Complete();
}

void TestPhase::Note(std::string_view call) {
    Journal().push_back(label + "." + std::string(call));
    // Calling an empty std::function throws, so an unset observer is skipped.
    if (auto& observer = Observer()) observer(*this, call);
}

engine::ObjectTemplate PhaseTemplate(const PhaseRecipe& recipe) {
    // The recipe is captured by value, because the template can be instantiated after the caller's
    // recipe is gone.
    return {recipe.label, [recipe]() -> engine::GameObject& {
                auto& object = engine::GameObject::Create(recipe.label);
                auto& phase = object.AddComponent<TestPhase>();
                phase.label = recipe.label;
                phase.completion = recipe.completion;
                phase.frames = recipe.frames;
                return object;
            }};
}

namespace {

std::shared_ptr<LevelPhase> RecordOfKind(size_t index) {
    // The remainder makes longer levels start over: the seventh phase, index 6, gets a choice
    // record again.
    switch (index % 6) {
    case 0: return std::make_shared<ChoiceLevelPhase>();
    case 1: return std::make_shared<FoilLevelPhase>();
    case 2: return std::make_shared<CrashLevelPhase>();
    case 3: return std::make_shared<CapsuleLevelPhase>();
    case 4: return std::make_shared<LinkLevelPhase>();
    default: return std::make_shared<StickerLevelPhase>();
    }
}

} // namespace

std::shared_ptr<LevelData> MakeLevel(const std::vector<PhaseRecipe>& phases) {
    auto level = std::make_shared<LevelData>();
    for (size_t i = 0; i < phases.size(); ++i) {
        auto record = RecordOfKind(i);
        record->phase = PhaseTemplate(phases[i]);
        record->isInWidget = phases[i].isInWidget;
        level->levelPhases.push_back(record);
    }
    return level;
}

int CountInJournal(std::string_view entry) {
    return static_cast<int>(std::ranges::count(TestPhase::Journal(), entry));
}

} // namespace gametest
