#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class Foil;

// Hands a wrapper that has left the egg over to `table`, keeping its pose: the cup turns the egg
// round while the foil it shed lies still where it fell.
class FoilLanding : public engine::Behaviour {
public:
    engine::Ref<Foil> foil;
    engine::Ref<engine::Transform> table;

protected:
    void OnLateUpdate() override;
};
