#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The named layer table (0-31) and masks over it.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Content names its own layers at start-up.
    static void SetName(int layer, std::string name);

    template <typename... Names>
    static uint32_t GetMask(Names... names) {
        uint32_t mask = 0;
        ((mask |= MaskOf(names)), ...);
        return mask;
    }

private:
    static uint32_t MaskOf(std::string_view name);
};

} // namespace engine
