/*
 * Answers a component's questions through its owning object, so none but typeName() may be called
 * before Scene::Attach has set gameObject_, for instance in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

// typeid on the dereferenced object gives the most derived class.
const std::string& Component::typeName() const { return TypeNames::FullName(typeid(*this)); }

void Component::SetEnabled(bool enabled) { gameObject_->scene().SetEnabled(*this, enabled); }

} // namespace engine
