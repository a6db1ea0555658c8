/*
 * Builds each control from UiBuild elements: the picture and the control share one object, and the
 * text sits on child elements, so moving or hiding the control takes its text along. The pictures
 * come from UiSprites, which waits for each load.
 */
#include "content/interface/UiControls.h"

#include "content/interface/UiBuild.h"
#include "content/interface/UiButtons.h"
#include "content/interface/UiSprites.h"
#include "content/look/ToonMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFieldHeight = 112;
constexpr float kFieldMargin = 60;

} // namespace

engine::Button& UiControls::Labelled(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                                     engine::Vector2 size, const char* sprite, const std::string& text, int fontSize) {
    engine::GameObject& object = UiBuild::Element(name, parent, position, size);
    engine::Button& button = UiButtons::On(UiBuild::Picture(object, UiSprites::Load(sprite), engine::Color::white()));
    UiBuild::Label(UiBuild::Element("Label", object.transform(), {0, 4}, size), text, fontSize);
    return button;
}

engine::InputField& UiControls::Field(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                                      float width, const std::string& hint) {
    engine::GameObject& object = UiBuild::Element(name, parent, position, {width, kFieldHeight});
    engine::Image& image = UiBuild::Picture(object, UiSprites::Load("ui_settings_field"), engine::Color::white());
    // UiBuild makes pictures that touches pass through, so without this a tap would miss the
    // field.
    image.SetRaycastTarget(true);
    engine::InputField& field = object.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&image);
    // The margin covers both sides together: a field 600 wide gets a text area 540 by 90.
    engine::Vector2 textSize{width - kFieldMargin, kFieldHeight - 22};
    field.SetTextComponent(&UiBuild::Label(UiBuild::Element("Text", object.transform(), {0, 2}, textSize), "", 42));
    engine::Text& placeholder =
        UiBuild::Label(UiBuild::Element("Placeholder", object.transform(), {0, 2}, textSize), hint, 40);
    // A copy, so the shared ink colour keeps its own alpha.
    engine::Color faint = ToonMaterial::kInk;
    faint.a = 0.4f;
    placeholder.SetColor(faint);
    field.SetPlaceholder(&placeholder);
    return field;
}
