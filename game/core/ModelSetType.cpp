/*
 * Translates set types to names and back through a single table indexed by the enum's integer
 * value, so both directions agree.
 */
#include "game/core/ModelSetType.h"

#include <array>

namespace {

// A name's position is its value, so the order must follow the enum; a missing last row would
// compile and leave an empty name. Reskin rows keep no fixed distance: Mages 3 pairs with 39, but
// Heroes 5 with 40, because Unknown has no reskin.
constexpr std::array<std::string_view, kModelSetTypeCount> kNames = {
    "Monsters", "Fighters", "Bandits", "Mages", "Unknown", "Heroes", "Animals", "Blocks", "Hipsters",
    "Christmas", "Spirits", "Dragons", "Similar", "Halloween", "Plants", "Birthday", "Robots", "Woody",
    "Swampy", "Ghosts", "Eyeballs", "Cubes", "MonstersAsPokeball", "HeroesAsStandart", "BlocksAsStandart",
    "SimilarAsBlocks", "Roblox", "Beach", "NoName", "Creatures", "Toys", "Savage", "Aliens", "Antiens",
    "Evil", "Pets",
    "MonstersReskin", "FightersReskin", "BanditsReskin", "MagesReskin", "HeroesReskin", "AnimalsReskin",
    "BlocksReskin", "HipstersReskin", "ChristmasReskin", "SpiritsReskin", "DragonsReskin", "SimilarReskin",
    "HalloweenReskin", "PlantsReskin", "BirthdayReskin", "RobotsReskin", "WoodyReskin", "SwampyReskin",
    "GhostsReskin", "EyeballsReskin", "CubesReskin", "MonstersAsPokeballReskin", "HeroesAsStandartReskin",
    "BlocksAsStandartReskin", "SimilarAsBlocksReskin", "RobloxReskin", "BeachReskin", "NoNameReskin",
    "CreaturesReskin", "ToysReskin", "SavageReskin", "AliensReskin", "AntiensReskin", "EvilReskin",
    "PetsReskin",
};

} // namespace

std::string ModelSetTypeName(ModelSetType type) {
    int value = static_cast<int>(type);
    // Checked before indexing, since a stored number may lie outside the table: 71 gives "71",
    // which ModelSetTypeFromName does not turn back.
    if (value < 0 || value >= kModelSetTypeCount) return std::to_string(value);
    return std::string(kNames[value]);
}

std::optional<ModelSetType> ModelSetTypeFromName(std::string_view name) {
    for (int value = 0; value < kModelSetTypeCount; ++value)
        if (kNames[value] == name) return static_cast<ModelSetType>(value);
    return std::nullopt;
}
