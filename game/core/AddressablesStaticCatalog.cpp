/*
 * Finds an asset's name by its key, building the catalogue from the current scene's asset system
 * on the first lookup if none was set, then reusing it.
 */
#include "game/core/AddressablesStaticCatalog.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"

namespace Code::Utility {

std::string AddressablesStaticCatalog::GetNameFromGUID(const std::string& guid) {
    AddressablesStaticCatalog* catalog = Instance();
    if (!catalog->_staticCatalogData)
        catalog->_staticCatalogData =
            StaticCatalogData::FromAssetCatalog(engine::Scene::Current().System<engine::AssetSystem>().catalog());
    return catalog->_staticCatalogData->GetNameFromGUID(guid);
}

} // namespace Code::Utility
