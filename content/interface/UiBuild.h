#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// How the interface content puts its elements together, as an editor would.
namespace UiBuild {

// A child of `parent` with a rect of `size` at `position` from the parent's centre.
engine::GameObject& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                            engine::Vector2 size);
// A child stretched over the whole parent.
engine::GameObject& FullScreen(const std::string& name, engine::Transform& parent);
// A picture that touches pass through; a missing sprite leaves it off rather than a white box.
engine::Image& Picture(engine::GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color);
// A bold, centred label in the game's ink that touches pass through.
engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize);
// A label whose text comes from the localized texts by key.
engine::Text& LocalizedLabel(engine::GameObject& object, const std::string& key, int fontSize);

// A full-screen child holding the screen component `T`, with the canvas group it fades by.
template <typename T>
T& GroupedScreen(const std::string& name, engine::Transform& canvas) {
    engine::GameObject& object = FullScreen(name, canvas);
    T& screen = object.AddComponent<T>();
    screen.group = &object.AddComponent<engine::CanvasGroup>();
    return screen;
}

} // namespace UiBuild
