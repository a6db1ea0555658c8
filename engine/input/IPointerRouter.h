#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerEventType.h"

namespace engine {

// Receives every pointer event from the input system; the first router that returns true
// took the event and the ones after it don't see it. A router removes itself from the input
// system before it goes away.
class IPointerRouter {
public:
    virtual ~IPointerRouter() = default;
    virtual bool Route(PointerEventType type, PointerEventData& pointer) = 0;
};

} // namespace engine
