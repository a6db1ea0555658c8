#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// How big a canvas's units are on the screen. With ScaleWithScreenSize the canvas keeps the
// reference resolution's size in units and scales by the screen's width, its height, or a
// blend of the two in log space (matchWidthOrHeight 0 = width, 1 = height).
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Sides below 1 are taken as 1.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // For ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float scaleFactor_ = 1;
};

} // namespace engine
