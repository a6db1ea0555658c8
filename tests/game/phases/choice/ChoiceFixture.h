#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSet.h"
#include "game/core/ModelSetType.h"
#include "game/interface/ChoicePhaseScreen.h"
#include "game/interface/ChoiceTutorialScreen.h"
#include "game/interface/MoravelGameConfig.h"
#include "game/interface/TutorialsScreen.h"
#include "game/phases/choice/ChoiceContainer.h"
#include "game/phases/choice/ChoicePhase.h"
#include "game/phases/choice/ChoicePoint.h"
#include "game/phases/choice/Egg.h"
#include "game/phases/choice/EpicBubble.h"
#include "game/phases/choice/ItemChooser.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/interface/SoundFixture.h"
#include "tests/game/phases/VariantFixture.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/WorldPointer.h"

class ModelSetSystem;

namespace choicetest {

// How an egg is built: a sphere of radius 0.25 and mass 1 on the "choose" layer, a body (its
// first child) holding the two models, and `letters` title letters, letter i a kinematic body
// at (0.3i - 0.3, 0.6, 0) with a small box and a visual 0.05 to its right.
struct EggRecipe {
    ModelSetType type = Monsters;
    int shelfId = 0;
    bool originalModel = true;
    int letters = 0;
    bool uniqueTorque = false;
    bool gravity = false;
    float drag = 0.3f;
    float angularDrag = 0.4f;
};

// Counts the physics steps; made before the phase, its step runs ahead of the chooser's.
class StepCounter : public engine::Behaviour {
public:
    int steps = 0;
    std::function<void()> afterStep;

protected:
    void OnFixedUpdate() override {
        ++steps;
        if (afterStep) afterStep();
    }
};

// The choice step as the main scene and the phase template give it: the camera rig at
// (0, 0, -10) looking along +Z, a wall whose face is the plane z = 0 (the drag ray lands on it,
// and the grip offset brings the egg back to z = -0.5), a floor at y = -3, the screen manager
// with the choice HUD and the tutorial host, the sound service with a clip per egg sound, haptics
// on, and a collection the test fills. The zone is a trigger sphere of radius 0.8 at (0, 2, -0.5),
// on "Ignore Raycast", with its choice pose turned 90 degrees about y.
class ChoiceFixture : public soundtest::SoundFixture, protected gametest::WorldPointer {
protected:
    static constexpr engine::Vector3 kZone{0, 2, -0.5f};
    static constexpr engine::Vector3 kHeap{0, -2.5f, -0.5f};
    static constexpr engine::Vector3 kDropPoint{0, -1, -0.5f};
    static constexpr engine::Vector3 kGripOffset{0, 0, -0.5f};
    static constexpr float kZoneRadius = 1;

    ChoiceFixture();
    ~ChoiceFixture() override;

    static void Configure(const std::function<void(MoravelGameConfig&)>& edit);

    // A set of `toys` catalogued toys and a catalogued, preloaded egg template of its type and
    // shelf id (or `egg`'s); chances 10i and steps i + 1 unless the test changes them.
    std::shared_ptr<ModelSet> AddSet(ModelSetType type, int toys, int shelfId = 0, int achieveLevel = 1,
                                     std::function<void(EggRecipe&)> egg = {});
    // The first `count` toys of the set saved as collected.
    void Collect(const ModelSet& set, int count);
    std::string ToyName(const ModelSet& set, int i) const;
    std::string EggName(const ModelSet& set) const;

    static engine::GameObject& BuildEgg(const std::string& name, const EggRecipe& recipe);
    // A free egg in the scene, outside the heap.
    Egg& MakeEgg(engine::Vector3 at, const EggRecipe& recipe = {}, const std::string& name = "egg");

    // Instantiated as the level launch does; not initialised.
    ChoicePhase& MakePhase();
    // Made, initialised, its completions counted, played.
    ChoicePhase& StartPhase();
    ChoiceContainer& container() const { return *phase->GetComponentInChildren<ChoiceContainer>(true); }
    ItemChooser& chooser() const { return *phase->itemChooser; }
    ChoicePoint& zone() const { return *phase->choicePoint; }
    EpicBubble& bubble() const { return *phase->epicBubble; }
    // The live eggs of the heap of that type and shelf id.
    std::vector<Egg*> EggsOf(ModelSetType type, int shelfId = 0) const;

    // The finger on the egg, one frame.
    void Grip(const Egg& egg);
    // The finger over the wall where the drag brings the egg to `target`, then `seconds` of frames.
    void DragTo(engine::Vector3 target, double seconds = 0.5);
    void Release(engine::Vector3 target);
    // Gripped, dragged into the zone and let go; stepped to the next physics step.
    void DropIntoZone(Egg& egg);
    void PressAccept() const { hud->acceptButton->onClick.Invoke(); }

    bool OverlayShown() const { return overlay->gameObject().activeSelf(); }
    bool ButtonShown() const { return hud->acceptButton->interactable(); }
    float ButtonScale() const { return hud->acceptButton->transform().localScale().x; }
    float BubbleScale() const { return bubble().scaleBody->localScale().x; }
    static float DistanceToZone(const Egg& egg) { return engine::Vector3::Distance(egg.transform().position(), kZone); }
    int Interstitials() const;
    int KeeperUpdates() const;

    gametest::FakeAssets fakes{world};
    engine::RecordingHapticsBackend& haptics;
    gametest::ScreenCanvas ui;
    UI::TutorialsScreen* tutorials = nullptr;
    phasetest::CountingTutorial<ChoiceTutorialScreen>* overlay = nullptr;
    UI::ChoicePhaseScreen* hud = nullptr;
    ModelSetSystem* system = nullptr;
    StepCounter* counter = nullptr;

    std::shared_ptr<engine::AudioClip> gripClip = Clip("grip");
    std::shared_ptr<engine::AudioClip> unGripClip = Clip("ungrip");
    std::shared_ptr<engine::AudioClip> punchClip = Clip("punch");
    std::shared_ptr<engine::AudioClip> lettersClip = Clip("letters");

    // The phase's view; the rig's own pose unless a test moves it.
    engine::Vector3 viewPosition{0, 0, -10};
    engine::Quaternion viewRotation = engine::Quaternion::identity();
    engine::Ref<ChoicePhase> phase;
    ChoiceLevelPhase record;
    int completions = 0;
    std::function<void()> onComplete;
};

} // namespace choicetest
