#pragma once

#include <string>
#include <string_view>

namespace engine {

// Shader property names interned as small integers, so that hot paths compare ints.
class PropertyId {
public:
    // The same name always gives the same id; ids start at 0.
    static int Of(std::string_view name);
    static const std::string& Name(int id);
};

} // namespace engine
