#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// What the egg chooser grips, drags and the choice zone holds.
class IChooseable {
public:
    virtual ~IChooseable() = default;

    virtual engine::GameObject& GameObject() = 0;
    virtual engine::Transform& Transform() = 0;
    // It sits in the choice zone.
    virtual bool IsChoosed() const = 0;
    // The player holds it.
    virtual bool IsInGrip() const = 0;
    virtual void Grip() = 0;
    virtual void UnGrip() = 0;
    virtual void UpdateGripPosition(engine::Vector3 position) = 0;
    // One step toward the zone's pose; called on selection and every physics step after.
    virtual void Choose(engine::Transform& point) = 0;
    virtual void UnChoose(bool withPunch, float punchForce) = 0;
};
