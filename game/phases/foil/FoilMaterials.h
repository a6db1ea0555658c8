#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine
class ModelSet;

// The chosen set's foil materials, taken by position as a variant's material rule indexes them.
// A set that has fewer than the rule asks for leaves the authored material where one is missing,
// and says so once per missing position, naming the set.
class FoilMaterials {
public:
    explicit FoilMaterials(const ModelSet& set) : set(set) {}

    // The material at `index`; null when the set has none there or it does not load.
    std::shared_ptr<engine::Material> At(size_t index) const;
    // The materials at `indices` become the renderer's shared materials, slot by slot; a
    // missing one keeps the renderer's material of that slot.
    void Apply(engine::Renderer& renderer, const std::vector<size_t>& indices) const;

private:
    const ModelSet& set;
    mutable std::set<size_t> reported;
};
