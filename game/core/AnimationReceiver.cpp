/*
 * Passes an event name on to the object that holds the target component, or logs an error and
 * drops the event when no target is set.
 */
#include "game/core/AnimationReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

void AnimationReceiver::Receive(std::string_view method) {
    if (!target) {
        engine::Log::Error(engine::Format("[AnimationReceiver] {0} has no target for {1}", gameObject().name(), method));
        return;
    }
    target->gameObject().SendMessage(method);
}
