/*
 * Walks the renderers below its own object and gives each the materials of the renderer found by
 * name under the source. A missing source ends the copy with an error, while a missing counterpart
 * costs only that one renderer.
 */
#include "game/core/CopyMaterials.h"

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

engine::Transform* CopyMaterials::FindDeepChild(engine::Transform& aParent, std::string_view aName) {
    std::deque<engine::Transform*> queue{&aParent};
    while (!queue.empty()) {
        engine::Transform* at = queue.front();
        queue.pop_front();
        if (at->gameObject().name() == aName) return at;
        // Children join at the back, so a whole level is checked before the next. If a child and a
        // grandchild share the name, the child is returned.
        queue.insert(queue.end(), at->children().begin(), at->children().end());
    }
    return nullptr;
}

void CopyMaterials::Copy() {
    if (!source) {
        engine::Log::Error(engine::Format("[CopyMaterials] {0} has no source", gameObject().name()));
        return;
    }
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        const std::string& name = renderer->gameObject().name();
        engine::Transform* match = FindDeepChild(*source, name);
        // Only the first transform with the name is asked for a renderer; a deeper namesake is not
        // tried.
        engine::Renderer* original = match ? match->gameObject().GetComponent<engine::Renderer>() : nullptr;
        if (!original) {
            engine::Log::Error(engine::Format("[CopyMaterials] No renderer named {0} under {1}", name, source->gameObject().name()));
            // The renderer keeps the materials it has, and the rest are still handled.
            continue;
        }
        renderer->SetSharedMaterials(original->sharedMaterials());
    }
}
