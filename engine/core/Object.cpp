/*
 * Hands out instance ids from 1 upward and ends the lifetime that handles watch.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), lifetime_(std::make_shared<ObjectLifetime>()) {}

Object::~Object() { lifetime_->alive = false; }

} // namespace engine
