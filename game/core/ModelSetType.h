#pragma once

#include <optional>
#include <string>
#include <string_view>

// The theme of a model set. Stored by its integer value, so the numbers never change; a fixed
// underlying type keeps any stored number a valid value.
enum ModelSetType : int {
    Monsters = 0,
    Fighters = 1,
    Bandits = 2,
    Mages = 3,
    Unknown = 4,
    Heroes = 5,
    Animals = 6,
    Blocks = 7,
    Hipsters = 8,
    Christmas = 9,
    Spirits = 10,
    Dragons = 11,
    Similar = 12,
    Halloween = 13,
    Plants = 14,
    Birthday = 15,
    Robots = 16,
    Woody = 17,
    Swampy = 18,
    Ghosts = 19,
    Eyeballs = 20,
    Cubes = 21,
    MonstersAsPokeball = 22,
    HeroesAsStandart = 23,
    BlocksAsStandart = 24,
    SimilarAsBlocks = 25,
    Roblox = 26,
    Beach = 27,
    NoName = 28,
    Creatures = 29,
    Toys = 30,
    Savage = 31,
    Aliens = 32,
    Antiens = 33,
    Evil = 34,
    Pets = 35,
    MonstersReskin = 36,
    FightersReskin = 37,
    BanditsReskin = 38,
    MagesReskin = 39,
    HeroesReskin = 40,
    AnimalsReskin = 41,
    BlocksReskin = 42,
    HipstersReskin = 43,
    ChristmasReskin = 44,
    SpiritsReskin = 45,
    DragonsReskin = 46,
    SimilarReskin = 47,
    HalloweenReskin = 48,
    PlantsReskin = 49,
    BirthdayReskin = 50,
    RobotsReskin = 51,
    WoodyReskin = 52,
    SwampyReskin = 53,
    GhostsReskin = 54,
    EyeballsReskin = 55,
    CubesReskin = 56,
    MonstersAsPokeballReskin = 57,
    HeroesAsStandartReskin = 58,
    BlocksAsStandartReskin = 59,
    SimilarAsBlocksReskin = 60,
    RobloxReskin = 61,
    BeachReskin = 62,
    NoNameReskin = 63,
    CreaturesReskin = 64,
    ToysReskin = 65,
    SavageReskin = 66,
    AliensReskin = 67,
    AntiensReskin = 68,
    EvilReskin = 69,
    PetsReskin = 70,
};

inline constexpr int kModelSetTypeCount = 71;

// The value's name, as texts and analytics show it ("Halloween", "BeachReskin"); a number
// outside the 71 values reads as that number.
std::string ModelSetTypeName(ModelSetType type);
// The value of that exact name, if one has it.
std::optional<ModelSetType> ModelSetTypeFromName(std::string_view name);
