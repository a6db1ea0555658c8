/*
 * Builds the two half shells of foil round the egg. Build works out the viewer's bearing, makes
 * one parent per half at the egg's centre, and has BuildPack fill each with wrappers over 180
 * degrees of longitude, the back half starting from the opposite bearing. The returned lists keep
 * the order in which the wrappers were parented.
 */
#include "content/phases/FoilPackTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/phases/FoilPrints.h"
#include "content/phases/FoilWrapperTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Each further wrapper sits a hair further out, so overlapping edges never fight.
constexpr float kLift = 1.025f;
constexpr float kLiftStep = 0.01f;

std::vector<Foil*> BuildPack(Transform& pack, const char* side, float middleLongitude, int index, const FoilPackTemplate::Settings& settings,
                             const std::shared_ptr<engine::Material>& outside) {
    std::vector<Foil*> foils;
    // At least one wrapper, which also keeps the division below from dividing by zero.
    int count = std::max(settings.wrappersPerPack, 1);
    float width = 180.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        FoilSheetMesh::Settings sheet;
        // With two wrappers, an overlap of 5 and a middle of 180, the width is 90: the first sheet
        // runs from 87.5 to 182.5 and the second from 177.5 to 272.5, sharing 5 degrees.
        float from = middleLongitude - 90 + width * static_cast<float>(i);
        sheet.longitudeFrom = from - settings.overlap * 0.5f;
        sheet.longitudeTo = from + width + settings.overlap * 0.5f;
        // Alternates between two heights, 1.025 and 1.035, so neighbours in a pack differ without
        // the foil growing thicker as wrappers are added.
        sheet.lift = kLift + kLiftStep * static_cast<float>(i % 2);
        // Seeds run from 1 in the front pack and from 17 in the back one, so they stay distinct
        // for up to 16 wrappers a pack.
        sheet.seed = static_cast<std::uint32_t>(index * 16 + i + 1);
        Foil& foil = FoilWrapperTemplate::Build(std::string("Foil_") + side + "_" + std::to_string(i), sheet, outside,
                                                FoilPrints::Inside());
        foil.transform().SetParent(&pack, false);
        foils.push_back(&foil);
    }
    return foils;
}

Transform& AddPack(Transform& parent, const char* name, engine::Vector3 centre) {
    GameObject& pack = GameObject::Create(name);
    pack.transform().SetParent(&parent, false);
    pack.transform().SetLocalPosition(centre);
    return pack.transform();
}

} // namespace

FoilPackTemplate::Packs FoilPackTemplate::Build(Transform& parent, const Settings& settings,
                                                std::shared_ptr<engine::Material> outside) {
    if (!outside) outside = FoilPrints::Default();
    // Longitude 0 faces +Z and 90 faces +X.
    float front = std::atan2(settings.toViewer.x, settings.toViewer.z) * engine::Mathf::Rad2Deg;
    Packs packs;
    packs.front = &AddPack(parent, "FirstFoilPack", settings.eggCentre);
    packs.back = &AddPack(parent, "SecondFoilPack", settings.eggCentre);
    // The default toViewer of (0, 0, -1) gives a bearing of 180, so the back pack is centred on
    // 360; the angles are not wrapped.
    packs.frontFoils = BuildPack(*packs.front, "Front", front, 0, settings, outside);
    packs.backFoils = BuildPack(*packs.back, "Back", front + 180, 1, settings, outside);
    return packs;
}
