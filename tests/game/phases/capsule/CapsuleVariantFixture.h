#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/LevelPhase.h"
#include "game/interface/AdsMediator.h"
#include "game/interface/CapsuleTutorialScreen.h"
#include "game/interface/EpicToyScreen.h"
#include "game/interface/TutorialsScreen.h"
#include "game/phases/capsule/RocketCapsulePhase.h"
#include "game/phases/capsule/StandartCapsulePhase.h"
#include "tests/game/interface/ScreenCanvas.h"
#include "tests/game/phases/assembly/ToyFixture.h"
#include "tests/game/phases/capsule/RocketWickFixture.h"
#include "tests/game/support/FakeAssets.h"

namespace capsuletest {

// What a capsule step finds in the main scene (the screen manager with the tutorial host, the
// capsule overlay and the epic-toy screen with its offer widget, the camera rig, haptics on,
// sound with the capsule hum and pop), a set of two toys of which the first is collected, and
// the two variant templates as content builds them. The toy asked for is "Crab", a 3-part toy
// whose template object is "CrabTemplate", standing at (1, 2, 3).
class CapsuleVariantFixture : public toytest::ToyFixture {
public:
    static constexpr int kGlobalLevel = 7;
    static constexpr float kDelayToRotate = 0.1f;
    static constexpr float kRotateDuration = 0.2f;

protected:

    CapsuleVariantFixture();
    ~CapsuleVariantFixture() override;

    // The chosen Beach set: "Shell" (collected) then "Crab".
    void ChooseSet(bool crabIsEpic);
    static void SetNoThanksEpic(int value);

    // Saved inactive, as a variant waiting in its dispatcher's registry; also the registry's
    // preloaded "StandardCapsule".
    static engine::ObjectTemplate StandardTemplate();
    // Initialize, subscriptions counting the three events, Play.
    StandartCapsulePhase& StartStandard();
    RocketCapsulePhase& StartRocket();

    void Down();
    void Up();
    // Held for `seconds`, then released.
    void Press(double seconds);
    // Steps until `done` holds; the game time it took, or -1 after `limit` seconds.
    double SecondsUntil(const std::function<bool()>& done, double limit = 5.0);

    int Analytics(const std::string& event) const { return CountAnalytics(event); }
    std::vector<std::string> AnalyticsEvents() const;
    bool OverlayShown() const { return overlay->gameObject().activeSelf(); }

    gametest::ScreenCanvas ui;
    gametest::FakeAssets fakes;
    UI::TutorialsScreen* tutorials = nullptr;
    CapsuleTutorialScreen* overlay = nullptr;
    EpicToyScreen* epicScreen = nullptr;
    AdsMediator* mediator = nullptr;
    RocketWickFixture wick;
    std::shared_ptr<engine::AudioClip> popClip = Clip("pop", 0.5f);
    std::shared_ptr<engine::AudioClip> humClip = Clip("hum", 5);
    std::shared_ptr<engine::AudioClip> launchClip = Clip("launch", 0.5f);
    // The toy template the set refers to, and the standing-in toy a template may hold.
    std::shared_ptr<engine::ObjectTemplate> crabTemplate;
    CapsuleLevelPhase record;
    engine::PointerEventData pointer;
    int completions = 0;
    int discards = 0;
    int opened = 0;

private:
    void Subscribe(CapsuleVariantFrame& variant);
};

} // namespace capsuletest
