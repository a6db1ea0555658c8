/*
 * Carries one part from its spot through the drag into its slot, using tweens and the aim,
 * connected and grip flags. Initialize and InitializeAsSocketSystem settle its slot, parent and
 * scale, and SetupTransform then lays it out. A release goes to CheckForConnect, which installs
 * the part, parks it at its parent's socket or leaves it where it is. A finished install hides the
 * ghost, pulls in children that were waiting and only then raises the event shared by all parts.
 */
#include "game/phases/assembly/LinkModelPart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/interface/Sound.h"
#include "game/interface/VibrationInitiator.h"
#include "game/phases/assembly/LinkModel.h"
#include "game/phases/assembly/LinkModelPartProjection.h"

namespace {
constexpr float kLayOutDuration = 1.0f;
constexpr float kReturnDuration = 0.3f;
constexpr float kDropScaleDuration = 0.25f;
constexpr float kFollowSharpness = 17.0f;

int ChooseLayer() { return engine::Layers::NameToLayer("choose"); }
int IgnoreRaycastLayer() { return engine::Layers::NameToLayer("Ignore Raycast"); }
} // namespace

// A part that is in no pair keeps a null projection, and CheckForConnect then never connects it.
// The parent's scale has to be read before SetupTransform moves the part under its spot, because
// minScale and maxScale are applied on top of it; without a parent it stays at one.
void LinkModelPart::Initialize(const LinkModel& toy) {
    const LinkPair* pair = toy.GetModelPartPair(*this);
    projection = pair ? pair->correctProjection : nullptr;
    FindRenderer();
    if (const engine::Transform* parent = transform().parent()) parentScale = parent->localScale();
}

void LinkModelPart::FindRenderer() {
    renderer = GetComponent<engine::Renderer>();
    if (!renderer) renderer = GetComponentInChildren<engine::Renderer>(true);
}

void LinkModelPart::InitializeAsSocketSystem() {
    // A parent always claims its children, whichever part runs first; a part's own slot only
    // fills what no parent set.
    for (const Socket& socket : sockets)
        if (socket.modelPart && socket.socketAim) socket.modelPart->InitializeConnectModelPart(*this, *socket.socketAim);
    if (!aimSocketTransform && projection) aimSocketTransform = &projection->transform();
}

void LinkModelPart::InitializeConnectModelPart(LinkModelPart& parent, engine::Transform& aim) {
    connectedTo = &parent;
    aimSocketTransform = &aim;
}

void LinkModelPart::ToDropScale() { transform().SetLocalScale(engine::Vector3::one() * dropScale); }

void LinkModelPart::ToDropScaleSmooth() {
    transform().SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(transform(), dropScale, kDropScaleDuration);
}

void LinkModelPart::SetupTransform(engine::Transform& spot, bool immediate) {
    setupPoint = &spot;
    engine::Transform& self = transform();
    self.SetParent(&spot, true);
    if (immediate) {
        self.SetLocalPosition(engine::Vector3::zero());
        self.Rotate(layAngle);
        layRotation = self.rotation();
        gameObject().SetLayer(ChooseLayer());
        return;
    }
    // The choose layer is set only on arrival, so the part keeps its earlier layer for the whole
    // second of flight.
    engine::Tweens::LocalMove(self, engine::Vector3::zero(), kLayOutDuration)
        .SetEase(engine::Ease::InSine)
        .OnComplete([this] { gameObject().SetLayer(ChooseLayer()); });
    engine::Tweens::Scale(self, parentScale * minScale, kLayOutDuration).SetEase(engine::Ease::InSine);
    // Worked out as a goal up front rather than read back at the end, so ReturnToLocalZeroPosition
    // has the right rotation even while the part is still turning.
    layRotation = self.rotation() * engine::Quaternion::Euler(layAngle);
    engine::Tweens::RotateQuaternion(self, layRotation, kLayOutDuration).SetEase(engine::Ease::InSine);
}

// With the default scales, 0.5 gives 0.6 + 0.5 * 0.5 = 0.85 of the parent's scale; a percent of
// 1.4 is clamped to 1 and gives 1.1.
void LinkModelPart::UpdateScale(float percent) {
    const float p = std::clamp(percent, 0.0f, 1.0f);
    transform().SetLocalScale(parentScale * (minScale + (maxScale - minScale) * p));
}

void LinkModelPart::UpdateGripPosition(engine::Vector3 point) {
    // The part closes a share of the gap each frame: 0.34 of it in a 0.02 second frame. The clamp
    // makes a frame longer than about 0.06 seconds land exactly on the point instead of shooting
    // past it.
    const float t = std::clamp(engine::Time::deltaTime() * kFollowSharpness, 0.0f, 1.0f);
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), point, t));
}

void LinkModelPart::UpdateRotation(engine::Quaternion rotation) {
    autoRotateTweener =
        engine::Tweens::RotateQuaternion(transform(), rotation, autoRotateDuration).SetEase(engine::Ease::InOutSine);
}

// Local zero is the lay-out spot only while the part is a child of that spot, so a part waiting at
// a socket has to go through UnAim first. Both kept tweens are stopped because they would pull
// toward other goals.
void LinkModelPart::ReturnToLocalZeroPosition() {
    autoRotateTweener.Kill();
    connectTweener.Kill();
    engine::Tweens::LocalMove(transform(), engine::Vector3::zero(), kReturnDuration);
    engine::Tweens::RotateQuaternion(transform(), layRotation, kReturnDuration);
}

void LinkModelPart::Grip() {
    gameObject().SetLayer(IgnoreRaycastLayer());
    isInGrip = true;
}

void LinkModelPart::UnGrip() {
    gameObject().SetLayer(ChooseLayer());
    isInGrip = false;
}

void LinkModelPart::UseRaycast() { gameObject().SetLayer(ChooseLayer()); }

void LinkModelPart::IgnoreRaycast() { gameObject().SetLayer(IgnoreRaycastLayer()); }

// Parks the part without marking it connected. With no slot there is no move, and onComplete is
// not run.
void LinkModelPart::InstallToAim(float duration, std::function<void()> onComplete) {
    isInAim = true;
    autoRotateTweener.Kill();
    if (!projection) return;
    engine::Transform& self = transform();
    self.SetParent(&projection->transform(), true);
    engine::Vector3 position = engine::Vector3::zero();
    engine::Quaternion rotation = engine::Quaternion::identity();
    // Under the slot, local zero is the final place. A socket's aim is a separate transform whose
    // local pose serves as the offset to wait at; when the slot is its own aim, its local pose is
    // relative to its own parent and would be wrong here, so zero stays.
    if (aimSocketTransform && aimSocketTransform.get() != &projection->transform()) {
        position = aimSocketTransform->localPosition();
        rotation = aimSocketTransform->localRotation();
    }
    connectTweener = engine::Tweens::LocalMove(self, position, duration).OnComplete([this, onComplete] {
        if (onComplete) onComplete();
        if (projection) projection->Hide();
    });
    engine::Tweens::LocalRotateQuaternion(self, rotation, duration);
}

void LinkModelPart::UnAim() {
    isInAim = false;
    autoRotateTweener.Kill();
    connectTweener.Kill();
    if (setupPoint) transform().SetParent(setupPoint.get(), true);
}

// True means the install has begun, not ended: OnConnected follows once the tween is done. Out of
// range, or without a slot, the answer is the unchanged connected flag.
bool LinkModelPart::CheckForConnect() {
    if (!projection || !projection->IsPartInMagniteRange(*this)) return isConnected;
    const LinkModelPart* parent = connectedTo.get();
    // Only a parent that is neither connected nor waiting holds this part back. If the parent
    // already waits at its own socket, the part installs at once.
    if (parent && !parent->isConnected && !parent->isInAim) {
        isInAim = true;
        Sound::Instance()->PartPlace();
        // On reaching the socket, this part installs children that are already waiting on it,
        // though it is not connected itself yet.
        InstallToAim(kInstallDuration, [this] { SnapWaitingChildren(); });
        return false;
    }
    isInAim = true;
    isConnected = true;
    InstallToProjection(kInstallDuration);
    return true;
}

// Callers set isConnected beforehand; this only moves the part. Of the three tweens, just the
// position one carries the completion, so OnInstalled runs once per install.
void LinkModelPart::InstallToProjection(float duration) {
    autoRotateTweener.Kill();
    engine::Transform& self = transform();
    if (connectFx && *connectFx)
        engine::Instantiate(*connectFx, self.position(), engine::Quaternion::identity(), nullptr);
    if (projection) self.SetParent(&projection->transform(), true);
    connectTweener =
        engine::Tweens::LocalMove(self, engine::Vector3::zero(), duration).OnComplete([this] { OnInstalled(); });
    engine::Tweens::Scale(self, engine::Vector3::one(), duration);
    engine::Tweens::LocalRotateQuaternion(self, engine::Quaternion::identity(), duration);
    VibrationInitiator::Instance()->QuickVibrate();
}

void LinkModelPart::OnInstalled() {
    if (projection) projection->Hide();
    // Waiting children are marked connected in this call, before the event goes out, so a listener
    // that reads the flags already counts them. Each child raises the event again when its own
    // short move ends, and pulls in its own children the same way, link by link.
    SnapWaitingChildren();
    OnConnected.Raise();
}

void LinkModelPart::SnapWaitingChildren() {
    for (const Socket& socket : sockets)
        if (socket.modelPart) socket.modelPart->CheckForConnectedTo();
}

void LinkModelPart::CheckForConnectedTo() {
    // Children still loose or already connected are passed over, so a parent can call this more
    // than once.
    if (!isInAim || isConnected) return;
    // Marked before the install starts, as a release does: the toy counts it from now on.
    isConnected = true;
    InstallToProjection(kSnapDuration);
}

void LinkModelPart::DisableShadows() {
    if (renderer) renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
}
