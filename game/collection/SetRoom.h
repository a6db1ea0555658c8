#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/collection/ShelfKeeperTitle.h"
#include "game/core/ShelfKeeperView.h"

// The root of a themed room behind the shelves. Its clip materials draw it on one side of a
// moving edge, so two rooms with opposite sides share the screen during a wipe; it also owns the
// room's title.
class SetRoom : public engine::Behaviour {
public:
    static constexpr float kTitleScaleDuration = 0.2f;

    void ShowTitle(const ShelfKeeperView& keeperView);
    void HideTittle(bool immediate);
    void SetInverseAs(bool stateInverse);
    void UpdateClipPosition(engine::Vector4 clipPosition);
    void HideTitleObjects(bool immediate);

    std::vector<engine::Ref<engine::Transform>> titleObjects;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    // The room's own shared materials: every renderer using one follows the edge.
    std::vector<std::shared_ptr<engine::Material>> materials;
    int materialsCount = 0;
    int propClipPos = 0;
    int propInverseClip = 0;
    engine::Ref<ShelfKeeperTitle> keeperTitle;
    engine::Vector4 startClipPos;
    float startInvClip = 0;
    bool startPropertiesSaved = false;

protected:
    void OnCreate() override;

private:
    void ShowTitleObjects(bool immediate);
    void ScaleTitleObjects(float scale, bool immediate);
    void CollectClipMaterials();
    void SaveStartProperties();
};
