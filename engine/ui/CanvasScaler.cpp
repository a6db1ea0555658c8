/*
 * Turns a screen size into pixels per canvas unit, which Canvas::FitScreen applies. The setters
 * limit their input and report a UI change, and ScaleFactorFor relies on those limits.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UiChanges.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    UiChanges::Touch();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Keeps zero and negative sides out of the divisions and logarithms in ScaleFactorFor.
    referenceResolution_ = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    UiChanges::Touch();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    UiChanges::Touch();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // Stays above zero because FitScreen divides the screen size by it.
    scaleFactor_ = std::max(factor, 0.01f);
    UiChanges::Touch();
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Blending in log space makes a screen twice as wide and half as tall come out at 1.
    float logWidth = std::log2(std::max(screenSize.x, 1.0f) / referenceResolution_.x);
    float logHeight = std::log2(std::max(screenSize.y, 1.0f) / referenceResolution_.y);
    // For an 800x600 reference on a 1600x600 screen the logs are 1 and 0; a match of 0.5 blends
    // them to 0.5, a scale of about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

} // namespace engine
