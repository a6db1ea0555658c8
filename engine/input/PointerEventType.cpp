/*
 * Turns a pointer event type into fixed text. The switch covers each enumerator and has no
 * default, so only a value cast from outside the enum reaches "Unknown".
 */
#include "engine/input/PointerEventType.h"

namespace engine {

std::string_view PointerEventTypeName(PointerEventType type) {
    switch (type) {
    case PointerEventType::Enter: return "Enter";
    case PointerEventType::Exit: return "Exit";
    case PointerEventType::Move: return "Move";
    case PointerEventType::Down: return "Down";
    case PointerEventType::Up: return "Up";
    case PointerEventType::Click: return "Click";
    case PointerEventType::BeginDrag: return "BeginDrag";
    case PointerEventType::Drag: return "Drag";
    case PointerEventType::EndDrag: return "EndDrag";
    }
    return "Unknown";
}

} // namespace engine
