#include "engine/ui/Rect.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << "(x:" << rect.x << ", y:" << rect.y << ", width:" << rect.width << ", height:" << rect.height << ")";
}

} // namespace engine
