#pragma once

namespace engine {

class RectTransform;

// What an element asks of a layout along one axis (0 horizontal, 1 vertical).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    // From its LayoutElement where that sets a value, else from its own layout group, else from
    // its graphic's preferred size; zero where nothing says.
    static LayoutSizes Of(const RectTransform& element, int axis);
};

} // namespace engine
