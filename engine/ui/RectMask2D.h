#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything under its element to the element's rectangle on the screen (the bounding
// box, when rotated): outside it nothing is drawn and nothing takes a pointer. Masks nested
// inside each other clip to the overlap.
class RectMask2D final : public Component {
public:
    RectMask2D();
    ~RectMask2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
