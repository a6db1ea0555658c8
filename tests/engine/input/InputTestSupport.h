/*
 * Turns raw input events and routed pointer events into short text, so that input tests can
 * compare whole sequences as lists of strings. The event text is built on the vector text, and the
 * router keeps one line per call in arrival order.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/IPointerRouter.h"
#include "engine/input/RawInputEvent.h"
#include "engine/time/Time.h"

namespace engine::testing {

inline std::string Describe(Vector2 v) {
    std::ostringstream out;
    out << v.x << "," << v.y;
    return out.str();
}

inline std::string Describe(const RawInputEvent& event) {
    // Indexed by the numeric value of the event type, so the names must stay in the enum's order.
    static const char* const kNames[] = {"PointerDown", "PointerMove", "PointerUp", "PointerLeave", "KeyDown", "KeyUp"};
    std::ostringstream text;
    text << kNames[static_cast<int>(event.type)] << " ";
    if (!event.isPointer()) text << KeyCodeName(event.key);
    else text << event.pointerId;
    if (event.isPointer() && event.type != RawInputType::PointerLeave) text << " " << Describe(event.position);
    return text.str();
}

// Writes down every pointer event it sees, as "frame Type id position delta press", and takes
// the types it is told to.
class RecordingRouter : public IPointerRouter {
public:
    std::vector<std::string> seen;
    std::vector<PointerEventType> types;
    std::vector<PointerEventType> takes;

    bool Route(PointerEventType type, PointerEventData& pointer) override {
        std::ostringstream line;
        line << Time::frameCount() << " " << PointerEventTypeName(type) << " " << pointer.pointerId << " at "
             << Describe(pointer.position) << " d " << Describe(pointer.delta) << " p " << Describe(pointer.pressPosition);
        seen.push_back(line.str());
        types.push_back(type);
        // The event is recorded before this choice, so refused events appear in the log too; with
        // an empty list every event is refused.
        for (PointerEventType taken : takes)
            if (taken == type) return true;
        return false;
    }
};

} // namespace engine::testing
