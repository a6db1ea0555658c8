#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/core/PlayerData.h"

namespace engine {
class SphereCollider;
class Transform;
} // namespace engine
class LinkModel;
class LocationSpot;
class StickersCollectionData;

// The toy's side of a room: held, following the finger, drawn to a place, landing in it or
// going back to its stand. Remembers the place it landed in last for the collection.
class LocationModel : public engine::Behaviour {
public:
    static constexpr float kFollowSpeed = 17;
    static constexpr float kAimRotateDuration = 0.29f;
    static constexpr float kAimMoveDuration = 0.3f;
    static constexpr float kLinkDuration = 0.1f;
    static constexpr float kJumpDownProgress = 0.85f;
    static constexpr float kReturnDuration = 0.4f;

    engine::Event<LocationSpot&> OnModelInAimPlaced;
    engine::Event<LocationSpot&> OnModelAimExit;
    engine::Event<> OnModelPlaced;
    engine::Event<> OnModelReturn;
    engine::Event<> OnModelGripped;
    std::shared_ptr<engine::ObjectTemplate> stickerPrefab;
    engine::Ref<engine::Transform> scaleBody;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
    engine::Tween magniteTweener;
    bool isInReturn = false;
    engine::Ref<LocationSpot> magnitedTo;
    engine::Ref<LocationSpot> installedTo;
    std::vector<engine::Ref<engine::GameObject>> stickers;
    std::shared_ptr<StickersCollectionData> stickersCollection;
    engine::Ref<::LinkModel> linkModel;
    bool isMagnitingToLink = false;

    bool IsInReturn() const { return isInReturn; }
    bool IsMagnitingToLink() const { return isMagnitingToLink; }
    ::LinkModel* LinkModel() const { return linkModel.get(); }
    int SpotNumber() const { return spotNumber; }
    void SetSpotNumber(int number) { spotNumber = number; }
    bool IsInGrip() const { return isInGrip; }
    void SetInGrip(bool inGrip) { isInGrip = inGrip; }

    void Grip();
    void UnGrip();
    // One physics step of following the finger, away from every place.
    void UpdateGripPosition(engine::Vector3 target);
    void MagniteToAim(LocationSpot& spot);
    void UnMagnite();
    void MagniteToLink(LocationSpot& spot);
    void ReturnToStartTransform();
    void InitiliazeStartTransform();
    void DisableColliders();
    void ActivateSphereCollider();
    void DeactivateSphereCollider();
    void InitializeOnSpot(LocationSpot& spot);
    // Rebuilds this toy's saved stickers on it, each once its picture has loaded.
    void InitializeStickers();
    void OnModelPlacedToLink();

protected:
    void OnCreate() override;

private:
    void ResolveReferences();
    void RebuildSticker(int id, const PlayerData::SavedSticker& record, engine::Transform& parent);
    void LeavePlaces();
    void StartRotation(engine::Quaternion end, float duration);
    void OnLinkProgress(engine::Vector3 from, const engine::Transform& linkPoint, float progress);
    void OnLinked(LocationSpot& spot);

    int spotNumber = 0;
    bool isInGrip = false;
    bool jumpedDown = false;
    // One turn at a time, so a hover left early does not fight the turn back.
    engine::Tween rotationTweener;
    // A toy gripped on its way back stops going back.
    engine::Tween returnTweener;
};
