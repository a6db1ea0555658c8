/*
 * Turns a cutoff or centre frequency, a q and a sample rate into filter coefficients and runs
 * samples through them. The three factories share AngleOf and hand raw coefficients to the
 * constructor, which divides by a0 so Process needs no division. Process keeps two past inputs and
 * outputs, so samples must arrive in order, one stream per object.
 */
#include "tools/synth/Biquad.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

struct Angle {
    double cosw, alpha;
};

Angle AngleOf(float frequency, float q, float sampleRate) {
    double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(float frequency, float q, float sampleRate) {
    auto [cosw, alpha] = AngleOf(frequency, q, sampleRate);
    return Biquad((1 - cosw) / 2, 1 - cosw, (1 - cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

Biquad Biquad::HighPass(float frequency, float q, float sampleRate) {
    auto [cosw, alpha] = AngleOf(frequency, q, sampleRate);
    return Biquad((1 + cosw) / 2, -(1 + cosw), (1 + cosw) / 2, 1 + alpha, -2 * cosw, 1 - alpha);
}

Biquad Biquad::BandPass(float frequency, float q, float sampleRate) {
    auto [cosw, alpha] = AngleOf(frequency, q, sampleRate);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cosw, 1 - alpha);
}

float Biquad::Process(float x) {
    // The feedback uses the double y, not the rounded float returned, so rounding does not build
    // up.
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot must be filled first, or x2_ would receive the new sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void Biquad::Retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

} // namespace synth
