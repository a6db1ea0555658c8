#pragma once

namespace synth {

// A second-order filter (the audio cookbook's forms), run sample by sample.
class Biquad {
public:
    static Biquad LowPass(float frequency, float q, float sampleRate);
    static Biquad HighPass(float frequency, float q, float sampleRate);
    // Unit gain at the centre.
    static Biquad BandPass(float frequency, float q, float sampleRate);

    float Process(float x);
    // New coefficients, keeping the state, so a sweep stays smooth.
    void Retune(const Biquad& other);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace synth
