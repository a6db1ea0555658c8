/*
 * Holds the table of foil prints and turns it into named material builders. All gathers the
 * builders once, Register hands them to the material registry, and the lookups register first and
 * then search by name. PrepareTextures goes another way: it draws the textures straight from the
 * table and leaves the registry alone.
 */
#include "content/phases/FoilPrints.h"

#include "content/look/FoilLook.h"
#include "engine/assets/MaterialAssets.h"

using engine::Color;
using Pattern = FoilLook::Pattern;

namespace {

// Saturated field, contrasting print and a rim that lifts the edge of the egg.
struct SetPrint {
    const char* setType;
    Pattern pattern;
    Color field, ink, rim;
};

// One row per set type. The type becomes part of the asset name, so it must match the string given
// to ForSet exactly; a new row is picked up by both the builders and the texture preparation.
const SetPrint kPrints[] = {
    {"Heroes", Pattern::Stars, Color(0.93f, 0.22f, 0.34f, 1), Color(1.0f, 0.85f, 0.3f, 1), Color(1.0f, 0.8f, 0.6f, 1)},
    {"Mages", Pattern::Dots, Color(0.52f, 0.28f, 0.92f, 1), Color(1.0f, 0.86f, 0.4f, 1), Color(0.85f, 0.75f, 1.0f, 1)},
    {"Christmas", Pattern::Stripes, Color(0.12f, 0.66f, 0.36f, 1), Color(1.0f, 0.96f, 0.92f, 1), Color(0.85f, 1.0f, 0.85f, 1)},
    {"Halloween", Pattern::Zigzag, Color(1.0f, 0.5f, 0.1f, 1), Color(0.42f, 0.2f, 0.62f, 1), Color(1.0f, 0.9f, 0.55f, 1)},
    {"Blocks", Pattern::Checks, Color(0.18f, 0.58f, 1.0f, 1), Color(1.0f, 0.82f, 0.2f, 1), Color(0.8f, 0.95f, 1.0f, 1)},
    {"Hipsters", Pattern::Hearts, Color(0.08f, 0.72f, 0.68f, 1), Color(1.0f, 0.55f, 0.72f, 1), Color(0.8f, 1.0f, 0.95f, 1)},
};

// For play without a chosen set: no set type of its own.
constexpr SetPrint kDefaultPrint{"", Pattern::Stars, Color(0.90f, 0.55f, 0.82f, 1),
                                 Color(0.62f, 0.86f, 1.0f, 1), Color(0.75f, 1.0f, 0.92f, 1)};

std::vector<FoilPrints::Entry> CollectEntries() {
    std::vector<FoilPrints::Entry> entries;
    for (const SetPrint& print : kPrints) {
        std::string name = FoilPrints::NameFor(print.setType);
        // Name and print are captured by copy, because the builder runs long after the loop's
        // locals are gone.
        entries.push_back({name, [name, print] { return FoilLook::Printed(name, print.pattern, print.field, print.ink, print.rim); }});
    }
    entries.push_back({FoilPrints::kDefaultName, [] {
        return FoilLook::Printed(FoilPrints::kDefaultName, kDefaultPrint.pattern, kDefaultPrint.field, kDefaultPrint.ink,
                                 kDefaultPrint.rim);
    }});
    entries.push_back({FoilPrints::kInsideName, [] { return FoilLook::Inside(FoilPrints::kInsideName); }});
    return entries;
}

} // namespace

const std::vector<FoilPrints::Entry>& FoilPrints::All() {
    // Built on the first call and kept for the life of the process, so references to the list and
    // its entries stay valid. The language makes that first call safe to run from several threads.
    static const std::vector<Entry> entries = CollectEntries();
    return entries;
}

void FoilPrints::PrepareTextures() {
    // Uses the same names, patterns and colours as the builders do. The rim is not passed, so
    // changing it leaves the drawn texture as it is.
    for (const SetPrint& print : kPrints) FoilLook::Print(NameFor(print.setType), print.pattern, print.field, print.ink);
    FoilLook::Print(kDefaultName, kDefaultPrint.pattern, kDefaultPrint.field, kDefaultPrint.ink);
}

void FoilPrints::Register() {
    // The static's initializer runs the loop once; concurrent first callers wait for it to finish.
    // It registers the builders without running them.
    static const bool registered = [] {
        for (const Entry& entry : All()) engine::MaterialAssets::Register(entry.name, entry.build);
        return true;
    }();
    (void)registered;
}

std::shared_ptr<engine::Material> FoilPrints::Default() {
    Register();
    return engine::MaterialAssets::Find(kDefaultName);
}

std::shared_ptr<engine::Material> FoilPrints::Inside() {
    Register();
    return engine::MaterialAssets::Find(kInsideName);
}

std::shared_ptr<engine::Material> FoilPrints::ForSet(const std::string& setType) {
    Register();
    // "Mages" looks up "Foil_Mages". There is no fallback here: FoilPackTemplate::Build is what
    // swaps a null for the default print.
    return engine::MaterialAssets::Find(NameFor(setType));
}
