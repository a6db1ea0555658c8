#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/phases/assembly/Socket.h"

namespace engine {
class Renderer;
class Transform;
struct ObjectTemplate;
} // namespace engine
class LinkModel;
class LinkModelPartProjection;

// One loose part of a toy: laid on a spot, dragged by the player, installed in its slot. A
// part with a parent (a socket of another part holds it) waits at that socket while the
// parent is not yet placed, and its parent installs it when it gets there.
class LinkModelPart : public engine::Behaviour {
public:
    static constexpr float kInstallDuration = 0.2f;
    static constexpr float kSnapDuration = 0.075f;

    // Raised each time any part of any toy finishes installing into its slot.
    static inline engine::Event<> OnConnected;

    std::vector<Socket> sockets;
    std::shared_ptr<engine::ObjectTemplate> connectFx;
    float minScale = 0.6f;
    float dropScale = 0.3f;
    engine::Vector3 layAngle{-90, 0, 0};
    float maxScale = 1.1f;
    float autoRotateDuration = 0.5f;

    const std::shared_ptr<engine::ObjectTemplate>& ConnectFxPrefab() const { return connectFx; }
    void SetConnectFxPrefab(std::shared_ptr<engine::ObjectTemplate> prefab) { connectFx = std::move(prefab); }
    engine::Renderer* Renderer() const { return renderer.get(); }
    bool IsInAim() const { return isInAim; }
    bool IsConnected() const { return isConnected; }
    LinkModelPart* ConnectedTo() const { return connectedTo.get(); }
    float MinScale() const { return minScale; }
    engine::Vector3 LayAngle() const { return layAngle; }
    bool IsInGrip() const { return isInGrip; }
    void SetIsInGrip(bool grip) { isInGrip = grip; }
    LinkModelPartProjection* Projection() const { return projection.get(); }

    void Initialize(const LinkModel& toy);
    void InitializeAsSocketSystem();

    void ToDropScale();
    void ToDropScaleSmooth();
    void SetupTransform(engine::Transform& spot, bool immediate);
    void UpdateScale(float percent);
    void ReturnToLocalZeroPosition();
    void UpdateGripPosition(engine::Vector3 point);
    void UpdateRotation(engine::Quaternion rotation);
    void Grip();
    void UnGrip();
    void UseRaycast();
    void IgnoreRaycast();
    void InstallToAim(float duration, std::function<void()> onComplete = {});
    void UnAim();
    // The release: installs the part, sends it to wait at its parent's socket, or leaves it.
    bool CheckForConnect();
    void InstallToProjection(float duration);
    void DisableShadows();
    void InitializeConnectModelPart(LinkModelPart& parent, engine::Transform& aim);
    // Installs a part waiting at its parent's socket.
    void CheckForConnectedTo();

protected:
    void OnStart() override { InitializeAsSocketSystem(); }

private:
    void SnapWaitingChildren();
    void OnInstalled();
    void FindRenderer();

    engine::Ref<engine::Renderer> renderer;
    bool isInAim = false;
    bool isConnected = false;
    bool isInGrip = false;
    engine::Tween autoRotateTweener;
    engine::Tween connectTweener;
    engine::Ref<LinkModelPart> connectedTo;
    engine::Ref<engine::Transform> aimSocketTransform;
    engine::Ref<LinkModelPartProjection> projection;
    engine::Quaternion layRotation = engine::Quaternion::identity();
    engine::Ref<engine::Transform> setupPoint;
    engine::Vector3 parentScale = engine::Vector3::one();
};
