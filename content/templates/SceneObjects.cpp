/*
 * Creates a named object and parents it before placing it, so the position counts in the parent's
 * space.
 */
#include "content/templates/SceneObjects.h"

#include <utility>

#include "engine/core/Transform.h"

engine::GameObject& SceneObjects::Child(engine::Transform& parent, std::string name, engine::Vector3 localPosition) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    object.transform().SetParent(&parent, false);
    object.transform().SetLocalPosition(localPosition);
    return object;
}
