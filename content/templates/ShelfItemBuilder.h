#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class ShelfItem;

// One toy's place on a set shelf: the assembled toy as the toy builder makes it (so a sticker
// record, kept in the toy body's space, lands on the same surface here) and its one-mesh
// silhouette beside it.
class ShelfItemBuilder {
public:
    // What the toy draws, in its root's space (built at the origin): its enabled renderers.
    static engine::Bounds DrawnBounds(engine::GameObject& toy);
    // Moves the freshly built `toy` into a new item named `name` under `shelf`, standing on
    // `floor` with its feet on it; the item's scale is `scale`, the one the played toy takes on
    // the shelf.
    static ShelfItem& Build(engine::GameObject& toy, const std::string& name, bool isEpic, engine::Transform& shelf,
                            engine::Vector3 floor, float scale);
};
