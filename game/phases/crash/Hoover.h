#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class EggPart;
namespace engine {
class Transform;
}

// The vacuum tool. For now it only keeps the parts it is handed; eating them comes with the
// hoover variants.
class Hoover : public engine::Behaviour {
public:
    void TakeEggPart(EggPart& eggPart);
    const std::vector<engine::Ref<engine::Transform>>& PartsToEat() const { return partsToEat; }

private:
    std::vector<engine::Ref<engine::Transform>> partsToEat;
};
