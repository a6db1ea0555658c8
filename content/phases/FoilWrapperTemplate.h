#pragma once

#include <memory>
#include <string>

#include "content/meshes/FoilSheetMesh.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/phases/foil/Foil.h"

// One peelable foil wrapper: a `Foil` on a sheet fitted round the chocolate egg, its object at
// the egg's centre. Children 0 to rows are the sheet's bones (row 0 at the top), then "Inside",
// the paler turned-over surface on the same bones. Its animator's one state takes its time from
// the float "time" and peels the sheet by it.
class FoilWrapperTemplate {
public:
    static constexpr const char* kTimeParameter = "time";
    static constexpr const char* kInsideName = "Inside";

    static Foil& Build(const std::string& name, const FoilSheetMesh::Settings& sheet,
                       std::shared_ptr<engine::Material> outside, std::shared_ptr<engine::Material> inside);
};
