#include "content/phases/RocketCapsulePhaseTemplate.h"

#include "content/phases/CapsulePhaseTemplate.h"
#include "content/phases/CapsuleSoundGroups.h"
#include "content/scene/SoundContent.h"
#include "content/templates/RocketCapsuleTemplate.h"
#include "game/phases/capsule/RocketCapsulePhase.h"

using engine::GameObject;

namespace {
// Lower and further back than the capsule, being taller: the whole rocket in view on its pad.
constexpr engine::Vector3 kPad{0, 0.2f, -0.4f};
} // namespace

GameObject& RocketCapsulePhaseTemplate::Build() {
    GameObject& root = GameObject::Create("RocketCapsulePhase");
    auto& variant = root.AddComponent<RocketCapsulePhase>();
    RocketCapsuleTemplate::Parts rocket = RocketCapsuleTemplate::Build(&variant);
    CapsulePhaseTemplate::Place(root, rocket.root, kPad);
    variant.capsule = &rocket.rocket;
    variant.wickParticle = &rocket.wickSparks;
    variant.rocketFire = &rocket.fire;
    variant.rocketLaunchedParticle = &rocket.launchBurst;
    CapsulePhaseTemplate::Dress(variant, 3);
    variant.openDetectTime = kLaunchAt;
    // The rocket is gone by the hand-out: nothing to turn.
    variant.openRotateAngle = {};
    variant.holdSound = SoundContent::GameGroup(CapsuleSoundGroups::kRocketHold);
    variant.launchSound = SoundContent::GameGroup(CapsuleSoundGroups::kRocketLaunch);
    return variant.gameObject();
}
