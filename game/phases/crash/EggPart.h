#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Material.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Ease.h"

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine
class ILevelPhase;

// One breakable piece of a shell. A kill is final: the piece leaves the raycasts, may fly off as
// a free body, and hangs under the level phase from then on so the shell can turn without it.
class EggPart final : public engine::Behaviour {
public:
    using Friends = std::optional<std::vector<engine::Ref<EggPart>>>;

    static constexpr float kDirectionalForce = -2.25f;
    static constexpr float kRotationForce = -5.0f;
    static constexpr float kFindScale = 1.025f;

    // Raised by every kill of any part; shells run their cascades inside it.
    static inline engine::Event<> OnKillPart;

    std::vector<engine::Ref<EggPart>> autoKillParts;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> meshCollider;
    engine::Ref<engine::Renderer> meshRenderer;
    std::shared_ptr<engine::Material> sharedMaterial;
    // Neighbours found at authoring time; may hold dead parts, and order matters to the friends.
    std::vector<engine::Ref<EggPart>> connectedEggs;

    bool IsKilled() const { return isKilled; }

    void Kill(bool doForce) { Kill(kDirectionalForce, kRotationForce, doForce); }
    void Kill(float directionalForce, float rotationForce, bool doForce);
    void DissolveKill();
    void ScaleDown(float duration, engine::Ease ease);
    void CallculateMeshCollider(const engine::Transform& parent);
    void FindConnectedParts(bool clear);

    void DestroyFreinds(int destroyFriends, Friends& friends, bool withImpulse) {
        DestroyFreinds(destroyFriends, friends, kDirectionalForce, kRotationForce, withImpulse);
    }
    void DestroyFreinds(int destroyFriends, Friends& friends, float directionalForce, float rotationForce,
                        bool withImpulse);
    void DestroyFreindsBetterRandom(int destroyFriends, Friends& friends, bool withImpulse) {
        DestroyFreindsBetterRandom(destroyFriends, friends, kDirectionalForce, kRotationForce, withImpulse);
    }
    void DestroyFreindsBetterRandom(int destroyFriends, Friends& friends, float directionalForce,
                                    float rotationForce, bool withImpulse);

    int LiveNeighbourCount() const;

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void MarkKilled();
    void PushAway(float directionalForce, float rotationForce);
    void MoveUnderPhase();
    void CheckForAutoKillParts();
    // The live, still existing neighbour at `index`, or null with an error when it is gone.
    EggPart* NeighbourAt(int index);
    void KillFriend(int index, Friends& friends, float directionalForce, float rotationForce, bool withImpulse);
    bool StartFriends(int destroyFriends, Friends& friends, int& count) const;
    engine::Sequence Findind();

    bool isKilled = false;
    bool inProcessOfFind = false;
    engine::Ref<ILevelPhase> phase;
};
