#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/interface/CrashTutorialScreen.h"
#include "game/phases/crash/ChocolateEggSet.h"
#include "game/phases/crash/StandartCrashPhase.h"
#include "tests/game/phases/VariantFixture.h"
#include "tests/game/phases/crash/ShellFixture.h"

namespace crashtest {

// What a crash step finds in the main scene (the tutorial host with the crash overlay, the camera
// rig, haptics switched on, the sound service with a completion clip), and a standard variant
// template as content builds one: a reference camera 6 in front of the shell, the hammer in its
// container with show and hide points, the holder with the shell's place and the capsule under
// it, one completion effect, a start sound and the given shell rows.
class CrashVariantFixture : public phasetest::VariantFixture<CrashTutorialScreen> {
protected:
    CrashVariantFixture();

    // A shell root carrying ChocolateEgg (named `name`) over parts linked as told.
    static std::shared_ptr<engine::ObjectTemplate> ShellTemplate(const std::string& name, Neighbours neighbours);
    static ChocolateEggSet ShellRow(ModelSetType type, const std::string& name, Neighbours neighbours = Chain(5));
    // Saved inactive, as a variant waiting in its dispatcher's registry.
    engine::ObjectTemplate VariantTemplate(std::vector<ChocolateEggSet> rows);
    StandartCrashPhase& CreateVariant(std::vector<ChocolateEggSet> rows);
    // Initialize, a subscription counting completions, Play.
    StandartCrashPhase& StartVariant(std::vector<ChocolateEggSet> rows = {ShellRow(Monsters, "MonstersShell")});

    static std::string ShellName(const StandartCrashPhase& variant);
    // Kills the first part: a chain cascades through the rest.
    static void BreakShell(const StandartCrashPhase& variant);
    void Drag(engine::Vector2 delta);
    void Up(engine::Vector2 position = {100, 200});
    void Tap(engine::Vector2 position = {100, 200});

    bool CrashEggShowed() const;

    std::shared_ptr<engine::AudioClip> completeClip = Clip("crash complete");
    std::shared_ptr<engine::AudioClip> startClip = Clip("crash start");
    CrashLevelPhase record;
};

} // namespace crashtest
