/*
 * Adds a turn scaled by the frame's elapsed time, so the speed does not depend on frame rate.
 */
#include "content/templates/ShineSpin.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

void ShineSpin::OnUpdate() {
    engine::Transform& spun = transform();
    spun.SetLocalRotation(spun.localRotation() * engine::Quaternion::Euler(0, 0, degreesPerSecond * engine::Time::deltaTime()));
}
