#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

// The UI's pictures from the catalogue, loaded while the scene is built.
class UiSprites {
public:
    // The whole texture of `name`; null when it did not load (the asset system has said why).
    static std::shared_ptr<engine::Sprite> Load(std::string_view name);
};
