/*
 * Declares one step of a level as both an engine component and an ILevelPhase, so a level can
 * drive it through Initialize, Play, End and Clear without knowing the concrete type. The end is
 * announced through the event that OnComplete hands out. The toy's progress comes back through the
 * private handlers, and the steps that return engine::Sequence are separate from the plain calls
 * that finish at once. The room rows are stored as data and looked up by ModelSetType.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Sequence.h"
#include "game/core/ILevelPhase.h"
#include "game/core/ModelSetType.h"
#include "game/phases/location/LocationItem.h"

namespace engine {
// These types are only named here, behind references and Refs, so a source file that uses their
// members must include their headers. LocationItem is included in full because the vector and the
// optional below store it by value.
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine
namespace UI {
class LocationPhaseScreen;
class TutorialsScreen;
} // namespace UI
class LevelPhase;
class Location;
class LocationModel;
class LocationSpot;
class LocationTutorialScreen;
class ObjectDragger;

// The room step: the finished toy shrinks onto a stand, the set's room slides in, the player
// drags the toy onto a free place and confirms with the next button.
class LocationPhase : public engine::Behaviour, public ILevelPhase {
public:
    static constexpr const char* chunkName = "Location";
    static constexpr int chunkNumber = 6;
    static constexpr float kCameraDuration = 0.5f;
    static constexpr float kToStandDuration = 0.5f;
    static constexpr float kRoomSlideDuration = 0.6f;
    static constexpr float kSelectFxHeight = 0.09f;
    static constexpr float kSelectFxStopDuration = 0.2f;
    static constexpr float kCompleteDelay = 1;

    engine::Ref<engine::Camera> phaseView;
    engine::Ref<engine::Transform> modelSpot;
    engine::Ref<engine::Transform> locationSpawnSpot;
    engine::Ref<engine::Transform> locationShowSpot;
    engine::Ref<LocationModel> locationModel;
    std::vector<LocationItem> locationItems;
    ModelSetType defaultModelSetType = Monsters;
    engine::Ref<ObjectDragger> objectDragger;
    engine::Ref<engine::ParticleSystem> placePoofFx;
    std::vector<engine::Ref<engine::ParticleSystem>> completeFxes;
    engine::Ref<engine::ParticleSystem> selectZoneFx;
    float tutorialRepeatDelay = 3;
    float modelTargetScale = 0.35f;

    // Holds its own copy of a row, so it stays valid when locationItems changes, unlike the
    // pointer GetLocationItem returns. It is empty until a row is assigned.
    std::optional<LocationItem> activeLocationItem;
    engine::Ref<Location> activeLocation;
    engine::Ref<engine::Transform> scaleableModelPart;
    // Starts equal to defaultModelSetType, so a lookup made before another type is assigned asks
    // for the default set.
    ModelSetType setType = Monsters;
    engine::Ref<UI::LocationPhaseScreen> locationPhaseScreen;
    engine::Vector3 selectZoneFxStartScale = engine::Vector3::one();
    engine::Ref<LocationTutorialScreen> locationTutorialScreen;
    engine::Ref<UI::TutorialsScreen> tutorialScreen;
    bool isTutorialActive = false;
    engine::SequenceHandle tutorialCor;
    bool isCompleted = false;

    // Inside this class the bare name Transform means this method, so the type has to be written
    // engine::Transform.
    engine::Transform& Transform() override { return transform(); }
    // Returned by reference so that listeners attach to this phase's own event; one attached to a
    // copy would not hear it raised.
    engine::Event<>& OnComplete() override { return onComplete; }
    void Initialize(const LevelPhase& levelPhase) override;
    void Play() override;
    void End() override;
    void Clear() override;

    // A constant: neither the chosen place nor isCompleted changes the result.
    int GetResult() const { return 100; }
    // The first row of that set type, or null.
    const LocationItem* GetLocationItem(ModelSetType type) const;
    void ShowNextButton();
    void HideNextButton();
    void ShowDelayTutorial();

private:
    void TakeToy();
    void MoveToyToStand();
    void OnToyOnStand();
    void PlaceToyAtOnce();
    void CreateLocation(ModelSetType type);
    // The row of that type, else the default type's; null, with an error, when neither has a room.
    const LocationItem* ChooseLocationItem(ModelSetType type) const;
    void DestroyPreviousLocation();
    void SlideLocationIn();
    void Subscribe();
    void Unsubscribe();

    void OnModelInAimPlacedHandler(LocationSpot& spot);
    void OnModelAimExitHandler(LocationSpot& spot);
    void OnModelGrippedHandler();
    void OnModelPlacedHandler();
    void OnModelReturnHandler();
    void OnNextButtonClickHandler();
    void StopSelectFx();

    void SelectTutorial();
    void ShowTutorial();
    void HideTutorial();
    engine::Sequence DelayedShowTutorial();
    engine::Sequence DelayedComplete();
    engine::Sequence CompleteNextFrame();

    engine::Event<> onComplete;
};
