#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
} // namespace engine
class LinkModelPart;

// A place on a parent part where its child hangs. While the parent is not yet placed, the
// child waits at `socketAim` (its local pose is used as the child's pose under its slot).
class Socket {
public:
    engine::Ref<LinkModelPart> modelPart;
    engine::Ref<engine::Transform> socketAim;
};
