#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Dresses its object's renderers in the materials of the like-named renderers under `source`.
class CopyMaterials : public engine::Behaviour {
public:
    // Breadth first, the parent itself first; null when nothing there has the name.
    static engine::Transform* FindDeepChild(engine::Transform& aParent, std::string_view aName);
    void Copy();

    engine::Ref<engine::Transform> source;
};
