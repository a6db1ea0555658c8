#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/LevelPhase.h"
#include "game/interface/LinkTutorialScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/phases/assembly/LinkPhase.h"
#include "game/phases/assembly/ModelPartsContainer.h"
#include "game/phases/assembly/PartLinker.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/phases/assembly/ToyFixture.h"
#include "tests/game/support/FakeAssets.h"
#include "tests/game/support/WorldPointer.h"

namespace linktest {

// The frame times a timing is checked at.
struct FrameCase {
    const char* name;
    double frame;
};
inline const auto kFrameCases = ::testing::Values(FrameCase{"at60", 1.0 / 60}, FrameCase{"at30", 1.0 / 30},
                                                  FrameCase{"at10", 0.1});

// Names test cases, and prints them in failures, by their `name` (a test file's own cases
// take the printer with `using linktest::PrintTo;`).
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct PhaseOptions {
    int spots = 3;
    // A toy of the phase's own, inactive under it.
    bool presetToy = false;
};

// What the assembly step finds in the main scene (the screen manager with the tutorial host and
// its link overlay, the camera rig at (0, 0, -10) looking along +Z, sound with start, complete,
// pick and release clips) and the phase template as content builds it: spots at (2i - 2, -2, 0),
// the toy stand at (-2, 1, 0) so slot i sits at (2i - 2, 1, 0), parts gripped on "choose" and
// dragged over a wall on "Default" whose face is the plane z = 0.5, pulled back to z = 0 by the
// grip offset. The stashed toy is a 3-part toy whose parts carry box colliders.
class LinkPhaseFixture : public toytest::ToyFixture, protected gametest::WorldPointer {
protected:
    static constexpr engine::Vector3 kModelSpot{-2, 1, 0};

    LinkPhaseFixture();
    ~LinkPhaseFixture() override;

    // A toy whose parts can be hit by rays.
    toytest::Toy BuildGrippableToy(const std::string& name = "toy");
    // Stores a grippable toy in the stash.
    void StashToy();
    // Instantiated, initialised, its completion counted (and `onComplete` called), played.
    LinkPhase& StartPhase(PhaseOptions options = {});
    // Past the lay-out and the camera move.
    void Settle() { world.StepSeconds(1.05); }

    // Where the pointer must be for the drag target to be `target` (on z = 0).
    static engine::Vector3 OnWall(engine::Vector3 target) { return {target.x, target.y, 0.5f}; }
    // The centre of part i of the toy in play.
    engine::Vector3 PartCentre(int i) const;
    engine::Vector3 SlotAt(int i) const { return SlotCentre(toy, i); }

    void ChooseSet(const std::string& toyName);
    bool OverlayShown() const { return overlay->gameObject().activeSelf() && overlay->CanvasGroup()->alpha() > 0; }
    int Plays(const std::shared_ptr<engine::AudioClip>& clip) const;

    gametest::ScreenCanvas ui;
    gametest::FakeAssets fakes;
    UI::TutorialsScreen* tutorials = nullptr;
    LinkTutorialScreen* overlay = nullptr;
    std::shared_ptr<engine::AudioClip> startClip = Clip("start", 30);
    std::shared_ptr<engine::AudioClip> completeClip = Clip("complete", 30);
    std::shared_ptr<engine::AudioClip> pickClip = Clip("pick", 30);
    std::shared_ptr<engine::AudioClip> releaseClip = Clip("release", 30);
    // The template the set's "Crab" refers to.
    std::shared_ptr<engine::ObjectTemplate> crabTemplate;

    toytest::Toy toy;
    engine::Ref<LinkPhase> phase;
    PartLinker* linker = nullptr;
    ModelPartsContainer* container = nullptr;
    engine::ParticleSystem* completeFx = nullptr;
    LinkLevelPhase record;
    int completions = 0;
    std::function<void()> onComplete;
    // Children put on the spots before the phase plays, by spot.
    std::vector<std::vector<std::string>> spotChildren;
};

} // namespace linktest
