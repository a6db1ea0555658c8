/*
 * Small helpers that create the objects, pictures and labels the interface is built from. Element
 * makes the object and its RectTransform, and the others add to an object made this way. Pictures
 * and labels are created with raycasts off, so a caller that wants touches must turn them on.
 */
#include "content/interface/UiBuild.h"

#include "content/look/ToonMaterial.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizationText.h"

namespace UiBuild {

engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                            engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name);
    // Parented without keeping the world position, before the rect's size and position are set
    // relative to that parent.
    object.transform().SetParent(&parent, false);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject& FullScreen(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = Element(name, parent, {}, {});
    object.GetComponent<engine::RectTransform>()->FillParent();
    return object;
}

engine::Image& Picture(engine::GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    // A null sprite is allowed: the image stays in place but disabled, so no untextured block is
    // drawn.
    image.SetEnabled(sprite != nullptr);
    return image;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetColor(ToonMaterial::kInk);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

engine::Text& LocalizedLabel(engine::GameObject& object, const std::string& key, int fontSize) {
    // Starts empty; the text is left to the LocalizationText component, which gets the key.
    engine::Text& label = Label(object, "", fontSize);
    object.AddComponent<Localization::LocalizationText>().key = key;
    return label;
}

} // namespace UiBuild
