#pragma once

#include <string_view>

namespace Dorvik::SaveKeeper {

class ContainsExt {
public:
    // Whether `text` holds `part`, both taken in lower case.
    static bool ContainsUniform(std::string_view text, std::string_view part);
};

} // namespace Dorvik::SaveKeeper
