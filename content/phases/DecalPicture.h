#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Texture2D;
}

// Gives the decal on its object its picture when the decal first wakes rather than when it is
// built: the picture comes from the data folder, which a copy built ahead must not fix.
class DecalPicture : public engine::Behaviour {
public:
    std::function<std::shared_ptr<engine::Texture2D>()> picture;
    std::string textureName;

protected:
    void OnCreate() override;
};
