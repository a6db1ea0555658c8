/*
 * Loads a set's foil materials by position and puts them into a renderer's slots. Loading waits
 * for the asset, so the caller gets the material itself or null, without a callback.
 */
#include "game/phases/foil/FoilMaterials.h"

#include <algorithm>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/ModelSet.h"

std::shared_ptr<engine::Material> FoilMaterials::At(size_t index) const {
    std::shared_ptr<engine::Material> material;
    if (index < set.foilMaterials.size()) material = set.foilMaterials[index].LoadAssetAsync().WaitForCompletion();
    // The insert yields true only for a new index, which keeps repeated lookups from logging
    // again.
    if (!material && reported.insert(index).second)
        engine::Log::Error(engine::Format(
            "FoilMaterials: set {0} has no foil material {1} (it has {2}); the authored material stays",
            ModelSetTypeName(set.setType), index, set.foilMaterials.size()));
    return material;
}

void FoilMaterials::Apply(engine::Renderer& renderer, const std::vector<size_t>& indices) const {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
    // This only ever grows the list: a renderer with 3 materials and 1 index keeps those in slots
    // 1 and 2.
    materials.resize(std::max(materials.size(), indices.size()));
    for (size_t slot = 0; slot < indices.size(); ++slot)
        if (std::shared_ptr<engine::Material> material = At(indices[slot])) materials[slot] = std::move(material);
    // A slot the renderer never had and the set cannot fill stays out.
    while (!materials.empty() && !materials.back()) materials.pop_back();
    renderer.SetSharedMaterials(std::move(materials));
}
