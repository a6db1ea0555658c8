/*
 * Searches a lowered copy of one text for a lowered copy of the other; an empty `part` is found in
 * any text.
 */
#include "game/savekeeper/ContainsExt.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Dorvik::SaveKeeper {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

bool ContainsExt::ContainsUniform(std::string_view text, std::string_view part) {
    return Lowered(text).find(Lowered(part)) != std::string::npos;
}

} // namespace Dorvik::SaveKeeper
