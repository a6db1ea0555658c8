/*
 * Creates the scene's vibration object and fills its palettes from a single table of type and
 * frame delay, in table order. Tuning a loop or adding a type means editing a row, not the
 * builder.
 */
#include "content/scene/VibrationContent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/interface/VibrationInitiator.h"

namespace {

using Type = VibrationInitiator::VibrationPalleteType;

// Frames between the taps of each loop: a quick buzz for cutting and scraping, a slow pulse for
// water and the progress fill.
constexpr std::pair<Type, int> kFrameDelays[] = {
    {Type::Default, VibrationContent::kDefaultFrameDelay},
    {Type::CollectionProgress, 6},
    {Type::BeachCut, 3},
    {Type::PacketOpening, 4},
    {Type::PhysalicWater, 8},
    {Type::PokeballOpen, 5},
    {Type::PrizeCut, 3},
    {Type::RobloxOpen, 4},
    {Type::SkullWater, 8},
    {Type::CapsuleOpen, 5},
    {Type::DragonFoil, 3},
    {Type::StandartFoil, 4},
    {Type::WaterGun, 6},
    {Type::Hoover, 5},
};

VibrationInitiator::VibrationPallete Pallete(Type type, int frameDelay) {
    VibrationInitiator::VibrationPallete pallete;
    pallete.vibrationPalleteType = type;
    // The table holds one delay per type, so both platforms get the same: the BeachCut row gives 3
    // frames on Android and 3 on iOS.
    pallete.androidFrameDelay = frameDelay;
    pallete.iosFrameDelay = frameDelay;
    return pallete;
}

} // namespace

VibrationInitiator& VibrationContent::BuildVibrationInitiator() {
    auto& vibration = engine::GameObject::Create("VibrationInitiator").AddComponent<VibrationInitiator>();
    vibration.isActive = true;
    // Palettes are appended, not replaced, so this relies on the new component's list starting
    // empty.
    for (auto [type, frameDelay] : kFrameDelays) vibration.vibrationPalletes.push_back(Pallete(type, frameDelay));
    return vibration;
}
