/*
 * Assembles the room step's object tree and wires its LocationPhase to the children made here: the
 * view, the spots, the pedestal and the effects. Rooms themselves are not built: each theme
 * becomes a row whose template builds its room when called. PrepareAhead fills shared statics
 * early, and Build also works without it, since the first use then makes the pedestal's plan and
 * the sprites.
 */
#include "content/phases/LocationPhaseTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/meshes/PrimitiveMesh.h"
#include "content/phases/LocationEffects.h"
#include "content/templates/Figure.h"
#include "content/templates/SceneObjects.h"
#include "content/templates/rooms/RoomBuilder.h"
#include "content/templates/rooms/RoomPlan.h"
#include "content/templates/rooms/RoomThemes.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/ModelSetType.h"
#include "game/phases/location/LocationPhase.h"
#include "game/phases/location/ObjectDragger.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

engine::Camera& AddView(engine::Transform& phase) {
    // In the step's space the camera stands at (7, 4.3, -6.3) and looks at (6.95, 0.2, 0.4).
    GameObject& object =
        SceneObjects::Child(phase, "PhaseView", LocationPhaseTemplate::kShowSpot + LocationPhaseTemplate::kViewOffset);
    // The target is worked out in the step's space, while LookAt takes a world point, hence the
    // conversion.
    object.transform().LookAt(phase.TransformPoint(LocationPhaseTemplate::kShowSpot + LocationPhaseTemplate::kViewTargetOffset));
    auto& camera = object.AddComponent<engine::Camera>();
    // Only its pose and lens are read.
    camera.SetEnabled(false);
    camera.SetFieldOfView(LocationPhaseTemplate::kViewFieldOfView);
    camera.SetFarClipPlane(100);
    return camera;
}

// A round cake of a pedestal, its top at the toy's feet; planned once, ahead when prepared.
// Never destroyed: the plan may still be under way beside the frames as the process ends.
const RoomPlan& PedestalPlan() {
    static const auto* plan = [] {
        auto* stand = new RoomPlan;
        const Vector3 top = LocationPhaseTemplate::kModelSpot;
        // The foot is 0.1 high and centred at 0.05, so it rests on the floor.
        stand->Part("Pedestal foot", PrimitiveMesh::Cylinder(0.36f, 0.1f, 0.045f),
                    stand->Plastic("Pedestal foot", Color(0.80f, 0.74f, 0.98f, 1), 0.3f), {top.x, 0.05f, top.z});
        // The height follows kModelSpot: with the top at 0.26 the column is 0.18 high and centred
        // at 0.17, running from 0.08 to 0.26. Its lowest 0.02 sinks into the foot, so no gap shows
        // between them.
        stand->Part("Pedestal", PrimitiveMesh::Cylinder(0.28f, top.y - 0.08f, 0.05f),
                    stand->Plastic("Pedestal", Color(1.0f, 0.86f, 0.90f, 1), 0.35f), {top.x, 0.08f + (top.y - 0.08f) / 2, top.z});
        stand->Part("Pedestal ring", PrimitiveMesh::Torus(0.28f, 0.03f),
                    stand->Plastic("Pedestal ring", Color(1.0f, 0.98f, 0.95f, 1), 0.5f), {top.x, top.y - 0.01f, top.z});
        return stand;
    }();
    return *plan;
}

void AddPedestal(engine::Transform& phase) {
    Figure stand("Pedestal");
    // The root gets no position of its own, because the plan's parts already include kModelSpot;
    // placing the root there too would shift the pedestal twice.
    stand.root().transform().SetParent(&phase, false);
    PedestalPlan().Dress(stand);
}

// A row per room, its template under the name it is catalogued by.
std::vector<LocationItem> RoomRows() {
    std::vector<LocationItem> rows;
    // A theme whose set type name matches no ModelSetType gets no row. The lambda keeps a
    // reference to the theme rather than a copy, so the list behind All() must outlive the rows.
    for (const RoomTheme& theme : RoomThemes::All())
        if (const std::optional<ModelSetType> type = ModelSetTypeFromName(theme.setType))
            rows.push_back({*type, std::make_shared<engine::ObjectTemplate>(
                                       engine::ObjectTemplate{RoomBuilder::TemplateName(theme.setType),
                                                              [&theme]() -> GameObject& { return RoomBuilder::Build(theme); }})});
    return rows;
}

} // namespace

void LocationPhaseTemplate::PrepareAhead() {
    // This result and the sprites stay in statics that Build reads later. If Build gets there
    // while they are still being made, it waits instead of making them twice.
    PedestalPlan();
    LocationEffects::PrepareSprites();
    RoomBuilder::PrepareShapes();
}

GameObject& LocationPhaseTemplate::Build() {
    GameObject& root = GameObject::Create("LocationPhase");
    auto& phase = root.AddComponent<LocationPhase>();
    auto& dragger = root.AddComponent<ObjectDragger>();
    engine::Transform& space = root.transform();
    phase.phaseView = &AddView(space);
    // The toy's spot comes to (7, 0.26, -1.3), in front of the room's show point at (7, 0, 0.6);
    // the spawn point is at (13, 0, 0.6).
    phase.modelSpot = &SceneObjects::Child(space, "ModelSpot", kModelSpot).transform();
    phase.locationSpawnSpot = &SceneObjects::Child(space, "LocationSpawnSpot", kSpawnSpot).transform();
    phase.locationShowSpot = &SceneObjects::Child(space, "LocationShowSpot", kShowSpot).transform();
    phase.locationItems = RoomRows();
    phase.defaultModelSetType = Beach;
    phase.objectDragger = &dragger;
    // The toy's root keeps the default layer through the assembly step.
    dragger.gripMask = 1u << engine::Layers::Default;
    AddPedestal(space);

    GameObject& effects = SceneObjects::Child(space, "Effects");
    phase.selectZoneFx = &LocationEffects::SelectZone(effects, kShowSpot);
    phase.placePoofFx = &LocationEffects::Poof(effects, kShowSpot);
    // One shower on each side of the room's middle, at x 5.9 and 8.1, a little above the floor and
    // nearer the viewer.
    for (float side : {-1.0f, 1.0f})
        phase.completeFxes.emplace_back(&LocationEffects::Stars(effects, kShowSpot + Vector3(side * 1.1f, 0.3f, -0.4f)));
    return root;
}
