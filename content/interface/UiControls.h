#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The panels' controls, made from the UI's pictures.
class UiControls {
public:
    // A button of the picture `sprite` with its name written on it.
    static engine::Button& Labelled(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                                    engine::Vector2 size, const char* sprite, const std::string& text, int fontSize);
    // A white rounded text field `width` wide, showing `hint` while empty.
    static engine::InputField& Field(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                                     float width, const std::string& hint);
};
