#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/sequence/Sequence.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/crash/ChocolateEggSet.h"
#include "game/phases/foil/Foil.h"
#include "game/phases/foil/FoilVariantFrame.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The canonical foil variant: the egg's front and back are each covered by a pack of peelable
// wrappers. Dragging down peels the gripped pack; once the front is off the holder turns to show
// the back, and once the back is off too the variant completes.
class StandartFoilPhase : public FoilVariantFrame {
public:
    struct FoilPair; // StandartFoilPhaseFoilPair.h

    StandartFoilPhase();

    // Set in the template (the frame's members besides).
    engine::Ref<engine::Transform> firstFoilPack;
    engine::Ref<engine::Transform> secondFoilPack;
    // Pair 0 drives the front pack's wrappers, pair 1 the back's.
    std::vector<FoilPair> foilPairs;
    std::vector<ChocolateEggSet> chocolateEggSets;
    engine::Ref<engine::Transform> chocolateEggPlace;
    VibrationInitiator::VibrationPalleteType vibrationPalleteType{};

    // The last drag event's vertical move as a fraction of the screen height.
    float lastDelta = 0;
    FoilPair* currentFoilPair = nullptr;
    bool secondFoil = false;
    // Tuned live by the debug sliders; shared by every standard variant of the run.
    static inline float deltaLimit = 0.0032f;
    static inline float deltaSmooth = 300;
    // Every wrapper under the packs, inactive ones included: these decide completion.
    std::vector<engine::Ref<Foil>> firstFoils;
    std::vector<engine::Ref<Foil>> secondFoils;
    bool isCompelted = false;
    engine::Ref<engine::GameObject> chocolateEgg;
    engine::Ref<VibrationInitiator> vibrationInitiator;
    engine::SequenceHandle bigSwipeVibroCor;
    float maxFrameNoVibro = 0;
    float currentFrameNoVibro = 0;

    static constexpr float bigSwipeDelta = -0.03f;
    static constexpr float bigSwipeDuration = 0.8f;
    static constexpr float bigSwipeVibrationTime = 0.7f;
    static constexpr float flipDuration = 0.4f;
    static constexpr float completeDelay = 1;

protected:
    void SetUpVariant() override;
    void ApplyFoilMaterials(const FoilMaterials& materials) override;
    void AddVariantHandlers() override;
    void DropVariantHandlers() override;
    void PlayExtras() override;
    std::shared_ptr<engine::Material> ArrivingEggMaterial() const override;
    bool IsCompleted() const override { return isCompelted; }
    void OnTouchDownHandler(engine::PointerEventData& eventData) override;
    void OnTouchDragHandler(engine::PointerEventData& eventData) override;
    void OnTouchUpHandler(engine::PointerEventData& eventData) override;

private:
    void CreateChocolateEgg();
    void CollectFoils();
    void CheckForVibro();
    engine::Sequence VibratingBigSwipe();
    void OnFoilCompleteHandler(Foil& foil);
    void OnCompleteFx();
    engine::Sequence DelayedCompleteDetect();
    FoilPair* PairAt(size_t index);
    Foil* FirstFoil() const;
};

#include "game/phases/foil/StandartFoilPhaseFoilPair.h"
