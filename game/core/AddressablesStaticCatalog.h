#pragma once

#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/core/StaticCatalogData.h"

namespace Code::Utility {

// The scene's asset-name catalogue.
class AddressablesStaticCatalog : public Singleton<AddressablesStaticCatalog> {
public:
    static std::string GetNameFromGUID(const std::string& guid);

    // Set when the scene is built. One made on demand names the engine's catalogue, so that
    // toys never all share the empty name.
    std::shared_ptr<StaticCatalogData> _staticCatalogData;

protected:
    void Setup() override {}
};

} // namespace Code::Utility
