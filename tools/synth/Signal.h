#pragma once

#include <utility>
#include <vector>

#include "tools/synth/Rng.h"

namespace synth {

// How loud a voice is over its life: a smooth rise over `attack`, then an exponential fall with
// time constant `decay` (none when 0), and a smooth fall to silence over its last `release`.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float release = 0.005f;

    float At(float t, float length) const;
};

// A pitched voice: partials (frequency ratio, relative level) over a fundamental that glides
// exponentially from `frequency` to `endFrequency`; higher partials die sooner, as struck
// things do.
struct Tone {
    float start = 0;
    float length = 0.2f;
    float frequency = 440;
    float endFrequency = 0; // 0: steady
    float amplitude = 0.5f;
    Envelope envelope;
    float vibratoRate = 0;
    float vibratoDepth = 0; // fraction of the frequency
    std::vector<std::pair<float, float>> partials = {{1.0f, 1.0f}};
};

// Filtered noise: the filter's centre glides from `frequency` to `endFrequency`.
struct Noise {
    enum class Filter { LowPass, HighPass, BandPass };

    float start = 0;
    float length = 0.05f;
    float amplitude = 0.5f;
    Envelope envelope;
    Filter filter = Filter::BandPass;
    float frequency = 1000;
    float endFrequency = 0; // 0: steady
    float q = 1;
    // Filters in a row: more of them cut what lies outside the band more sharply.
    int stages = 1;
};

// A mono clip being made. A looping one wraps what runs past its end onto its start, so the
// loop has no seam.
class Signal {
public:
    static constexpr int kRate = 22050;

    explicit Signal(float seconds, bool looping = false);

    void Add(const Tone& tone);
    void Add(const Noise& noise, Rng& rng);
    // Scales to `peak` (nothing for silence).
    void Normalize(float peak);
    // Smooth rise and fall at the ends.
    void FadeEdges(float in, float out);

    const std::vector<float>& samples() const { return samples_; }
    bool looping() const { return looping_; }

private:
    void Mix(int index, float value);
    static int ToSamples(float seconds);

    std::vector<float> samples_;
    bool looping_;
};

} // namespace synth
