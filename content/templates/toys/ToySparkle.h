#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"

// The burst of sparkles where a part clicks into its slot. Made without a parent and never
// removed by the toy, so it destroys itself once played out.
class ToySparkle {
public:
    static const std::shared_ptr<engine::ObjectTemplate>& Template();
};
