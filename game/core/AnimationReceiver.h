#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Relays the animation events of its object to the components of another object.
class AnimationReceiver : public engine::Behaviour {
public:
    // Runs `method` on every component of the target's object that has it.
    void Receive(std::string_view method);

    engine::Ref<engine::Component> target;
};
