/*
 * Moves a toy between the finger, the places of a room and its stand, and rebuilds its saved
 * stickers. While held, UpdateGripPosition pulls it after the finger, MagniteToAim draws it to a
 * place as a preview, and MagniteToLink lands it there; ReturnToStartTransform sends it back
 * instead. magnitedTo and installedTo record the place it occupies, and LeavePlaces frees that
 * place on the next follow step. InitiliazeStartTransform must have stored the stand's pose before
 * a return or an UnMagnite, as both turn the toy to it.
 */
#include "game/phases/location/LocationModel.h"

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/collection/SavedStickersOf.h"
#include "game/collection/ShelvesContainer.h"
#include "game/core/AddressablesUtility.h"
#include "game/core/PlayerData.h"
#include "game/core/StickersCollectionData.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/location/LocationSpot.h"
#include "game/phases/sticker/Sticker.h"

void LocationModel::OnCreate() {
    ResolveReferences();
    // Gripped only in a room, once the location phase switches it on.
    DeactivateSphereCollider();
}

// Fills only the references that are still null, so values set beforehand stand and it can be
// called from several entry points in any order.
void LocationModel::ResolveReferences() {
    if (!linkModel) linkModel = GetComponent<::LinkModel>();
    if (!scaleBody && linkModel) scaleBody = linkModel->scaleablePart;
    if (!sphereCollider) sphereCollider = GetComponent<engine::SphereCollider>();
}

void LocationModel::Grip() {
    // A return still running would go on writing the position against the finger. Its callback
    // clears isInReturn only on completion, so the flag is cleared here by hand.
    if (returnTweener.IsActive()) returnTweener.Kill();
    isInReturn = false;
    // Raycasts with the default mask pass through this layer, so the held toy does not block what
    // lies behind it.
    gameObject().SetLayer(engine::Layers::IgnoreRaycast);
    transform().SetParent(nullptr, true);
    isInGrip = true;
    OnModelGripped.Raise();
}

void LocationModel::UnGrip() {
    gameObject().SetLayer(engine::Layers::Default);
    isInGrip = false;
}

void LocationModel::UpdateGripPosition(engine::Vector3 target) {
    // During the landing a follow step would free the place that MagniteToLink has just taken.
    if (isMagnitingToLink) return;
    LeavePlaces();
    // Covers a share of the remaining distance: 0.02 s gives 0.34 of it. From about 0.059 s upward
    // the share is clamped to 1, so a long step lands on the target and does not overshoot.
    const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * kFollowSpeed);
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, step));
}

void LocationModel::LeavePlaces() {
    // The place is held in a local reference and tested again after the event, since a listener
    // may destroy it. After a landing both members name the same place, but the exit event is
    // raised for magnitedTo only.
    if (engine::Ref<LocationSpot> spot = magnitedTo) {
        OnModelAimExit.Raise(*spot);
        if (spot) {
            spot->Show();
            spot->SetAsUnUsed();
        }
        magnitedTo = {};
    }
    if (engine::Ref<LocationSpot> spot = installedTo) {
        spot->Show();
        spot->SetAsUnUsed();
        installedTo = {};
    }
}

void LocationModel::StartRotation(engine::Quaternion end, float duration) {
    if (rotationTweener.IsActive()) rotationTweener.Kill();
    rotationTweener = engine::Tweens::RotateQuaternion(transform(), end, duration);
}

void LocationModel::MagniteToAim(LocationSpot& spot) {
    // Aiming at the same place again changes nothing, so repeated calls do not restart the tweens
    // or raise the event twice.
    if (magnitedTo.get() == &spot) return;
    magniteTweener.Kill(true);
    // Taken before the event, so that a listener that destroys the place is noticed before spot is
    // used again.
    engine::Ref<LocationSpot> aimed(&spot);
    OnModelInAimPlaced.Raise(spot);
    if (!aimed) return;
    magnitedTo = aimed;
    const engine::Transform& aim = spot.AimPoint();
    StartRotation(aim.rotation(), kAimRotateDuration);
    magniteTweener = engine::Tweens::Move(transform(), aim.position(), kAimMoveDuration);
}

// Only the rotation goes back; the position is left to the finger. magnitedTo stays set until
// LeavePlaces clears it.
void LocationModel::UnMagnite() {
    magniteTweener.Kill(false);
    StartRotation(startRotation, kAimRotateDuration);
    // Kept as the magnite tween as well, so the next aim or landing ends the turn back first.
    magniteTweener = rotationTweener;
}

void LocationModel::MagniteToLink(LocationSpot& spot) {
    magniteTweener.Kill(true);
    // Set before the flight so that follow steps are ignored until OnLinked, or until the flight
    // ends with its place gone.
    isMagnitingToLink = true;
    spotNumber = spot.SpotNumber();
    magnitedTo = &spot;
    installedTo = &spot;
    spot.SetAsUsed();
    const engine::Transform& linkPoint = spot.LinkPoint();
    StartRotation(linkPoint.rotation(), kLinkDuration);
    const engine::Vector3 from = transform().position();
    jumpedDown = false;
    engine::Ref<LocationSpot> target(&spot);
    engine::Ref<engine::Transform> point(&spot.LinkPoint());
    engine::Tweens::Virtual(*this, 0, 1, kLinkDuration,
                            [this, from, point](float progress) {
                                if (point) OnLinkProgress(from, *point, progress);
                            })
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, target] {
            // If the place was destroyed in flight, the toy is not parented and OnModelPlaced is
            // not raised; only the flag is cleared, so the toy can follow the finger again.
            if (target) OnLinked(*target);
            else isMagnitingToLink = false;
        });
}

void LocationModel::OnLinkProgress(engine::Vector3 from, const engine::Transform& linkPoint, float progress) {
    // The link point is read at each step, so the toy still lands right if the room moves during
    // the flight.
    transform().SetPosition(engine::Vector3::Lerp(from, linkPoint.position(), engine::Mathf::Clamp01(progress)));
    // Updates past 0.85 can come several times, and jumpedDown lets only the first through. With
    // linear easing over 0.1 s that is about 0.085 s in.
    if (jumpedDown || progress < kJumpDownProgress) return;
    jumpedDown = true;
    if (linkModel) linkModel->JumpDown();
}

void LocationModel::OnLinked(LocationSpot& spot) {
    spot.Hide(false);
    // As a child of the place, the toy moves along with the room. isMagnitingToLink is cleared
    // last, so listeners of OnModelPlaced still see it set.
    transform().SetParent(&spot.transform(), true);
    OnModelPlacedToLink();
    isMagnitingToLink = false;
}

void LocationModel::OnModelPlacedToLink() { OnModelPlaced.Raise(); }

// Uses no tween and raises no OnModelPlaced, and it leaves spotNumber alone, so a caller choosing
// the place must store the number itself. Setting magnitedTo is enough for LeavePlaces to free the
// place later.
void LocationModel::InitializeOnSpot(LocationSpot& spot) {
    ResolveReferences();
    const engine::Transform& linkPoint = spot.LinkPoint();
    transform().SetPositionAndRotation(linkPoint.position(), linkPoint.rotation());
    transform().SetParent(&spot.transform(), true);
    if (scaleBody) {
        // Removes any offset or turn the body had inside the toy, so it sits exactly on the link
        // point.
        scaleBody->SetLocalPosition(engine::Vector3::zero());
        scaleBody->SetLocalRotation(engine::Quaternion::identity());
    }
    magnitedTo = &spot;
    spot.SetAsUsed();
    spot.Hide(true);
}

void LocationModel::ReturnToStartTransform() {
    isInReturn = true;
    // Raised when the way back begins, not when the toy arrives; isInReturn tells when it has
    // ended.
    OnModelReturn.Raise();
    const engine::Vector3 fromPosition = transform().position();
    const engine::Quaternion fromRotation = transform().rotation();
    returnTweener = engine::Tweens::Virtual(*this, 0, 1, kReturnDuration,
                                            [this, fromPosition, fromRotation](float progress) {
                                                const float t = engine::Mathf::Clamp01(progress);
                                                transform().SetPositionAndRotation(
                                                    engine::Vector3::Lerp(fromPosition, startPosition, t),
                                                    engine::Quaternion::Lerp(fromRotation, startRotation, t));
                                            })
                        .OnComplete([this] { isInReturn = false; });
}

void LocationModel::InitiliazeStartTransform() {
    startPosition = transform().position();
    startRotation = transform().rotation();
}

// ActivateSphereCollider has to come after this call, or the grip sphere could be switched off
// again.
void LocationModel::DisableColliders() {
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
}

void LocationModel::ActivateSphereCollider() {
    if (sphereCollider) sphereCollider->SetEnabled(true);
}

void LocationModel::DeactivateSphereCollider() {
    if (sphereCollider) sphereCollider->SetEnabled(false);
}

void LocationModel::InitializeStickers() {
    stickersCollection = ShelvesContainer::Instance()->stickersCollection();
    if (!stickersCollection) {
        engine::Log::Error("[LocationModel] " + gameObject().name() + ": the shelves have no sticker catalogue");
        return;
    }
    ResolveReferences();
    engine::Transform* parent = linkModel ? linkModel->AnimatorBody() : nullptr;
    // Saved positions are local, so the parent matters: the animator body if there is one, else
    // the toy's root. The records are looked up by the object's name, so renaming the object loses
    // its stickers.
    if (!parent) parent = &transform();
    const std::string& name = gameObject().name();
    const std::vector<PlayerData::SavedSticker> records = SavedStickersOf(name);
    for (size_t i = 0; i < records.size(); ++i) RebuildSticker(static_cast<int>(i), records[i], *parent);
}

void LocationModel::RebuildSticker(int id, const PlayerData::SavedSticker& record, engine::Transform& parent) {
    // The catalogue has logged a picture it does not list.
    engine::AssetReferenceT<engine::Sprite> sprite = stickersCollection->GetSpriteByName(record.stickerName);
    // Skipped records keep their index: if the second of three has no picture, the stickers made
    // have the ids 0 and 2.
    if (!sprite.RuntimeKeyIsValid()) return;
    engine::GameObject& object = engine::Instantiate(*stickerPrefab, &parent);
    // Listed and posed before its picture arrives. A failed load destroys the object but leaves
    // its entry in stickers, so readers must check each one.
    stickers.emplace_back(&object);
    object.transform().SetLocalPosition(record.localPosition);
    object.transform().SetLocalRotation(record.localRotation);
    Sticker* sticker = object.GetComponent<Sticker>();
    // The handle's listener, unlike the preload table's, also runs for a picture loaded earlier
    // (the start-up preloads every saved sticker's picture).
    Code::Utility::AddressablesUtility::PreloadAssetAsync(sprite).AddCompleted(
        *sticker, [sticker, id, record](engine::AssetHandle<engine::Sprite>& load) {
            std::shared_ptr<engine::Sprite> image = load.result();
            if (!image) {
                engine::Destroy(sticker->gameObject());
                return;
            }
            sticker->InitializeSticker(id, image, record.localScale, record.stickerAngleOffset, record.mainLocalScale);
        });
}
