#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "game/core/LevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/interface/FoilTutorialScreen.h"
#include "game/phases/crash/ChocolateEggSet.h"
#include "game/phases/foil/StandartFoilPhase.h"
#include "tests/game/phases/VariantFixture.h"

namespace foiltest {

// The shape of a test variant: how many wrappers each pack holds, how many pairs drive them
// (pair i drives pack i's wrappers) and the chocolate egg rows.
struct VariantShape {
    int frontFoils = 2;
    int backFoils = 2;
    int pairs = 2;
    std::vector<ChocolateEggSet> eggRows;
};

// What the foil step finds in the main scene (the tutorial host with the foil overlay, the camera
// rig, haptics on with a StandartFoil palette of frame delay 3, the sound service with the foil,
// flip and completion clips), and a standard variant built in code: a reference camera 6 in
// front, the holder with two packs of wrappers 1 above the table, the chocolate egg's place, one
// egg part and one completion effect.
class FoilVariantFixture : public phasetest::VariantFixture<FoilTutorialScreen> {
protected:
    static constexpr int kFrameDelay = 3;

    FoilVariantFixture();

    static std::shared_ptr<engine::ObjectTemplate> EggTemplate(const std::string& name);
    static ChocolateEggSet EggRow(ModelSetType type, const std::string& name);
    // Saved inactive, as a variant waiting in its dispatcher's registry.
    StandartFoilPhase& CreateVariant(VariantShape shape = Standard());
    // Initialize, a subscription counting completions, Play.
    StandartFoilPhase& StartVariant(VariantShape shape = Standard());
    static VariantShape Standard();

    using VariantFixture::ChooseSet;
    // A chosen set of `type` whose foil materials are `materials` (guids).
    static void ChooseSet(ModelSetType type, const std::vector<std::string>& materials);
    // A material made in code and catalogued under `name`.
    std::string FoilMaterial(const std::string& name);
    // The chosen egg of the choice step: a root with a body child carrying a mesh renderer.
    engine::GameObject& StashEgg(engine::Vector3 position = {2, 1, 0});
    static std::string EggName(const StandartFoilPhase& variant);
    static std::vector<Foil*> Pack(const StandartFoilPhase& variant, int pack);

    void Drag(float deltaY);
    void Up();
    void Tap();
    // A flick of half the screen down on the gripped pack, then steps until its wrappers have
    // finished their swipe.
    void Swipe();

    bool FoilEggShowed() const;
    static void MarkFoilEggShowed();

    std::shared_ptr<engine::AudioClip> flipClip = Clip("flip");
    std::shared_ptr<engine::AudioClip> completeClip = Clip("foil complete");
    std::shared_ptr<engine::Material> authored = std::make_shared<engine::Material>(nullptr, "authored");
    FoilLevelPhase record;
};

} // namespace foiltest
