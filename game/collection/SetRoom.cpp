/*
 * Drives the clip materials and the title of one room. OnCreate looks up the shader property ids,
 * gathers the distinct materials that have a clip position and remembers the start values;
 * afterwards SetInverseAs picks the side that is drawn and UpdateClipPosition moves the edge, both
 * by writing to those same materials. The title is shown and hidden through its own component, the
 * title objects by scaling them between 0 and 1.
 */
#include "game/collection/SetRoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/PropertyId.h"
#include "engine/tween/Tweens.h"

void SetRoom::OnCreate() {
    propClipPos = engine::PropertyId::Of("_ClipPosition");
    propInverseClip = engine::PropertyId::Of("_InverseClip");
    // The property ids must be set before this, since a material is kept only if it has the clip
    // position property.
    CollectClipMaterials();
    SaveStartProperties();
    keeperTitle = gameObject().GetComponentInChildren<ShelfKeeperTitle>(true);
    materialsCount = static_cast<int>(materials.size());
}

void SetRoom::CollectClipMaterials() {
    meshRenderers.clear();
    materials.clear();
    for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        meshRenderers.emplace_back(renderer);
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
            if (!material || !material->HasProperty(propClipPos)) continue;
            // Several renderers can share a material; listing it once means each update writes it
            // once.
            if (std::find(materials.begin(), materials.end(), material) == materials.end()) materials.push_back(material);
        }
    }
}

void SetRoom::SaveStartProperties() {
    // Only the first call that finds materials records anything, so the setters can call this
    // before every write and the values stay those from before the first one. They are read from
    // the first material alone.
    if (startPropertiesSaved || materials.empty()) return;
    startClipPos = materials.front()->GetVector(propClipPos);
    startInvClip = materials.front()->GetFloat(propInverseClip);
    startPropertiesSaved = true;
}

void SetRoom::SetInverseAs(bool stateInverse) {
    SaveStartProperties();
    for (const auto& material : materials) material->SetFloat(propInverseClip, stateInverse ? 1.0f : -1.0f);
}

void SetRoom::UpdateClipPosition(engine::Vector4 clipPosition) {
    SaveStartProperties();
    for (const auto& material : materials) material->SetVector(propClipPos, clipPosition);
}

void SetRoom::ShowTitle(const ShelfKeeperView& keeperView) {
    if (!keeperTitle) keeperTitle = gameObject().GetComponentInChildren<ShelfKeeperTitle>(true);
    ShowTitleObjects(false);
    if (ShelfKeeperTitle* title = keeperTitle.get()) title->Show(keeperView, true);
}

void SetRoom::HideTittle(bool immediate) {
    if (ShelfKeeperTitle* title = keeperTitle.get()) title->Hide(immediate);
}

void SetRoom::ShowTitleObjects(bool immediate) { ScaleTitleObjects(1, immediate); }

void SetRoom::HideTitleObjects(bool immediate) { ScaleTitleObjects(0, immediate); }

// A scale started while another runs takes over from it.
void SetRoom::ScaleTitleObjects(float scale, bool immediate) {
    for (const auto& titleObject : titleObjects) {
        engine::Transform* object = titleObject.get();
        if (!object) continue;
        // A running scale tween would go on overwriting the scale set here, so it is stopped for
        // an immediate change too.
        engine::Tweens::Kill(*object);
        if (immediate) object->SetLocalScale(engine::Vector3::one() * scale);
        else engine::Tweens::Scale(*object, scale, kTitleScaleDuration);
    }
}
