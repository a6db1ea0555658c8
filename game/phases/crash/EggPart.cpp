/*
 * Carries a shell part from neighbour search to death. The search swells the part as a trigger and
 * records the parts it touches; those links later decide which parts a cascade or a friend kill
 * reaches. Both kinds of kill mark the part first, then raise the shared event, then move the part
 * under the phase. Because listeners kill further parts inside that event, one kill can run many
 * others before it returns.
 */
#include "game/phases/crash/EggPart.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Renderer.h"
#include "engine/sequence/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "game/core/ILevelPhase.h"

namespace {
constexpr float kDissolveDuration = 0.3f;

int KilledLayer() {
    // Looked up by name on the first kill and kept for all parts.
    static const int layer = engine::Layers::NameToLayer("Ignore Raycast");
    return layer;
}
} // namespace

void EggPart::OnCreate() {
    rigidbody = GetComponent<engine::Rigidbody>();
    meshCollider = GetComponent<engine::Collider>();
    phase = GetComponentInParent<ILevelPhase>();
    meshRenderer = GetComponent<engine::Renderer>();
    if (meshRenderer) sharedMaterial = meshRenderer->sharedMaterial();
}

void EggPart::Kill(float directionalForce, float rotationForce, bool doForce) {
    if (isKilled) return;
    // Marking comes first because the event below can lead back to this part; such a call then
    // returns at once.
    MarkKilled();
    // The push is aimed by the current parent, so it has to come before the part moves under the
    // phase.
    if (doForce) PushAway(directionalForce, rotationForce);
    OnKillPart.Raise();
    MoveUnderPhase();
    CheckForAutoKillParts();
}

// Unlike Kill, this neither pushes the part nor kills its autoKillParts, but shells still hear of
// it and run their cascades.
void EggPart::DissolveKill() {
    if (isKilled) return;
    MarkKilled();
    if (meshRenderer && sharedMaterial) {
        // The tween runs on a copy, since changing the shared material would dissolve every
        // renderer that uses it.
        auto copy = std::make_shared<engine::Material>(*sharedMaterial);
        meshRenderer->SetSharedMaterial(copy);
        engine::MaterialTweens::Float(*meshRenderer, copy, "_Level", 1.0f, kDissolveDuration);
    }
    OnKillPart.Raise();
    MoveUnderPhase();
}

void EggPart::MarkKilled() {
    if (meshCollider) meshCollider->SetEnabled(false);
    isKilled = true;
    gameObject().SetLayer(KilledLayer());
}

void EggPart::PushAway(float directionalForce, float rotationForce) {
    if (!rigidbody) return;
    rigidbody->SetIsKinematic(false);
    const engine::Transform* parent = transform().parent();
    if (parent) {
        const engine::Vector3 toParent = (parent->position() - transform().position()).normalized();
        // The direction points to the parent, so a negative force throws the part outward: the
        // default -2.25 is an impulse of 2.25 away from the parent.
        rigidbody->AddForce(toParent * directionalForce, engine::ForceMode::Impulse);
    }
    rigidbody->AddTorque(engine::Vector3(1, 0, 0) * rotationForce, engine::ForceMode::Impulse);
}

void EggPart::MoveUnderPhase() {
    if (phase) {
        transform().SetParent(&phase->Transform(), true);
        return;
    }
    engine::Log::Error(engine::Format("[EggPart] {0} has no level phase above it; it goes to the scene root",
                                      gameObject().name()));
    transform().SetParent(nullptr, true);
}

// Chains run depth first, and parts that list each other do not loop, as a killed part ignores the
// second call.
void EggPart::CheckForAutoKillParts() {
    // A copy: a kill below may change what this part holds.
    const auto parts = autoKillParts;
    for (const auto& part : parts)
        if (part) part->Kill(kDirectionalForce, kRotationForce, true);
}

int EggPart::LiveNeighbourCount() const {
    return static_cast<int>(std::count_if(connectedEggs.begin(), connectedEggs.end(),
                                          [](const engine::Ref<EggPart>& part) { return part && !part->IsKilled(); }));
}

void EggPart::CallculateMeshCollider(const engine::Transform& parent) {
    // Without the killed test the line below would switch a dead part's collider on again.
    if (isKilled || !meshCollider) return;
    // With the parent at z 0, a part at z 0.1 gives -0.1 and can be hit; one at z 0.3 gives -0.3
    // and cannot.
    meshCollider->SetEnabled(parent.position().z - transform().position().z > -0.2f);
}

// Leaves `friends` without a value when nothing is asked for or there are no neighbours; otherwise
// it starts as an empty list.
bool EggPart::StartFriends(int destroyFriends, Friends& friends, int& count) const {
    friends.reset();
    if (destroyFriends == 0 || connectedEggs.empty()) return false;
    friends.emplace();
    // With 4 neighbours a request for 6 becomes 4, and a negative one becomes 0.
    count = std::clamp(destroyFriends, 0, static_cast<int>(connectedEggs.size()));
    return true;
}

EggPart* EggPart::NeighbourAt(int index) {
    EggPart* part = connectedEggs[static_cast<size_t>(index)].get();
    if (!part)
        engine::Log::Error(engine::Format("[EggPart] {0}: neighbour {1} is gone", gameObject().name(), index));
    return part;
}

void EggPart::KillFriend(int index, Friends& friends, float directionalForce, float rotationForce, bool withImpulse) {
    EggPart* part = NeighbourAt(index);
    if (!part) return;
    engine::Ref<EggPart> hit(part);
    part->Kill(directionalForce, rotationForce, withImpulse);
    // A neighbour that was dead before the call is listed too, but each part only once.
    if (std::find(friends->begin(), friends->end(), hit) == friends->end()) friends->push_back(hit);
}

void EggPart::DestroyFreinds(int destroyFriends, Friends& friends, float directionalForce, float rotationForce,
                             bool withImpulse) {
    int count = 0;
    if (!StartFriends(destroyFriends, friends, count)) return;
    // Draws may repeat, so fewer neighbours can be hit than asked for: draws of 0, 2, 0 hit only
    // two. Only the first `count` entries of the list can come up.
    for (int draw = 0; draw < count; ++draw)
        KillFriend(engine::Random::Range(0, count), friends, directionalForce, rotationForce, withImpulse);
}

void EggPart::DestroyFreindsBetterRandom(int destroyFriends, Friends& friends, float directionalForce,
                                         float rotationForce, bool withImpulse) {
    int count = 0;
    if (!StartFriends(destroyFriends, friends, count)) return;
    std::vector<int> pool(static_cast<size_t>(count));
    std::iota(pool.begin(), pool.end(), 0);
    // A drawn index leaves the pool, so each of the first `count` neighbours is hit once, in
    // random order. With 5 neighbours and a count of 3, entries 3 and 4 are never drawn.
    while (!pool.empty()) {
        const auto at = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
        const int index = *at;
        pool.erase(at);
        KillFriend(index, friends, directionalForce, rotationForce, withImpulse);
    }
}

void EggPart::ScaleDown(float duration, engine::Ease ease) {
    engine::Tweens::Scale(transform(), 0.0f, duration).SetEase(ease);
}

void EggPart::FindConnectedParts(bool clear) {
    if (clear) connectedEggs.clear();
    StartSequence(Findind());
}

engine::Sequence EggPart::Findind() {
    co_await engine::NextFrame();
    engine::Transform& self = transform();
    // The pose is saved because the body is left to physics during the search and may drift.
    const engine::Vector3 position = self.position();
    const engine::Quaternion rotation = self.rotation();
    const engine::Vector3 scale = self.localScale();
    if (meshCollider) {
        meshCollider->SetIsTrigger(true);
        meshCollider->SetEnabled(true);
    }
    if (rigidbody) rigidbody->SetIsKinematic(false);
    // Growing by 2.5% makes parts that merely touch overlap, which fires their triggers.
    self.SetLocalScale(scale * kFindScale);
    inProcessOfFind = true;
    // Trigger calls come from physics steps, so the part stays swollen for two frames to let them
    // arrive.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The body stops being simulated before the saved pose is put back, so physics does not move
    // it off again.
    if (rigidbody) rigidbody->SetIsKinematic(true);
    self.SetLocalScale(scale);
    self.SetPositionAndRotation(position, rotation);
    if (meshCollider) meshCollider->SetIsTrigger(false);
}

void EggPart::OnTriggerEnter(engine::Collider& other) {
    if (!inProcessOfFind) return;
    auto* part = other.gameObject().GetComponent<EggPart>();
    if (!part || part == this) return;
    // Repeated contacts, and finds kept by a search without clearing, are skipped; a double entry
    // would count twice in LiveNeighbourCount.
    if (std::find(connectedEggs.begin(), connectedEggs.end(), engine::Ref<EggPart>(part)) != connectedEggs.end())
        return;
    engine::Log::Info(gameObject().name() + " adding " + other.name());
    connectedEggs.push_back(part);
}
