#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// Buttons made from their pictures.
class UiButtons {
public:
    // Makes the image take touches and adds a button tinting it.
    static engine::Button& On(engine::Image& image);
};
