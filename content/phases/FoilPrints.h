#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

// The foil prints of the sets, registered by name as material assets: "Foil_<set type>" for
// each set of the collection, "FoilDefault" (pastel holographic silver-pink, for play without a
// chosen set) and "FoilInside" (the bare back of every wrapper).
class FoilPrints {
public:
    static constexpr const char* kDefaultName = "FoilDefault";
    static constexpr const char* kInsideName = "FoilInside";

    struct Entry {
        std::string name;
        std::function<std::shared_ptr<engine::Material>()> build;
    };

    static std::string NameFor(const std::string& setType) { return "Foil_" + setType; }
    static const std::vector<Entry>& All();
    // With the engine's material registry; once per process, later calls do nothing.
    static void Register();
    // Draws the prints' textures now, from any thread: drawn ahead, behind the loading bar, they
    // spare the first egg of each set a frame stalled on them.
    static void PrepareTextures();
    // The shared registered materials (registering first when needed).
    static std::shared_ptr<engine::Material> Default();
    static std::shared_ptr<engine::Material> Inside();
    // Null when no set of that type has a print.
    static std::shared_ptr<engine::Material> ForSet(const std::string& setType);
};
