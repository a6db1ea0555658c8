#include "content/interface/InputHandlerContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

InputHandler& InputHandlerContent::Build(engine::Transform& canvas) {
    engine::GameObject& object = engine::GameObject::Create("InputHandler");
    object.transform().SetParent(&canvas, false);
    object.transform().SetAsFirstSibling();
    object.AddComponent<engine::RectTransform>().FillParent();
    // Clear, yet it takes touches: a graphic is hit whatever its colour.
    object.AddComponent<engine::Image>().SetColor(engine::Color::clear());
    return object.AddComponent<InputHandler>();
}
