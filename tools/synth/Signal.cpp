/*
 * Renders tones and filtered noise by adding them sample by sample into one float buffer. Each Add
 * turns seconds into sample counts, shapes every sample with the voice's envelope and hands it to
 * Mix, which decides where it lands. Normalize and FadeEdges rework the buffer as it stands when
 * called, so voices added afterwards are neither scaled nor faded.
 */
#include "tools/synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"

namespace synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Filters glide in steps this many samples apart.
constexpr int kRetuneStep = 32;

// Half a cosine wave: flat at both ends, so a fade starts and stops without a click. 0.25 gives
// about 0.15, 0.5 gives 0.5.
float SmoothStep01(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

// Equal times give equal frequency ratios: from 400 to 100, the halfway point is 200. Needs a
// positive `from`.
float Glide(float from, float to, float fraction) {
    if (to <= 0) return from;
    return from * std::pow(to / from, fraction);
}

Biquad MakeFilter(Noise::Filter filter, float frequency, float q) {
    frequency = std::clamp(frequency, 20.0f, Signal::kRate * 0.45f);
    switch (filter) {
        case Noise::Filter::LowPass: return Biquad::LowPass(frequency, q, Signal::kRate);
        case Noise::Filter::HighPass: return Biquad::HighPass(frequency, q, Signal::kRate);
        case Noise::Filter::BandPass: break;
    }
    return Biquad::BandPass(frequency, q, Signal::kRate);
}

} // namespace

// The factors multiply, so a short voice can be rising and releasing at once. With the defaults, t
// = 0.102 is one time constant past the attack: about 0.37.
float Envelope::At(float t, float length) const {
    float level = attack > 0 ? SmoothStep01(t / attack) : 1.0f;
    if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
    if (release > 0) level *= SmoothStep01((length - t) / release);
    return level;
}

Signal::Signal(float seconds, bool looping) : samples_(static_cast<size_t>(ToSamples(seconds))), looping_(looping) {}

int Signal::ToSamples(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

void Signal::Mix(int index, float value) {
    int size = static_cast<int>(samples_.size());
    // C++ keeps the sign in %, hence the second step: with 100 samples, -3 becomes 97 and 105
    // becomes 5.
    if (looping_) index = ((index % size) + size) % size;
    else if (index < 0 || index >= size) return;
    samples_[static_cast<size_t>(index)] += value;
}

void Signal::Add(const Tone& tone) {
    int first = ToSamples(tone.start), count = ToSamples(tone.length);
    for (const auto& [ratio, level] : tone.partials) {
        // Higher partials ring shorter.
        Envelope envelope = tone.envelope;
        if (envelope.decay > 0) envelope.decay /= std::sqrt(ratio);
        // Phase is summed step by step because the frequency changes; computing it from t alone
        // would make the wave jump.
        float phase = 0;
        for (int i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / kRate;
            float frequency = Glide(tone.frequency, tone.endFrequency, t / tone.length) * ratio;
            if (tone.vibratoDepth > 0) frequency *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
            if (frequency >= kRate * 0.45f) break; // nothing above what the rate can carry
            phase += kTwoPi * frequency / kRate;
            if (phase > kTwoPi) phase -= kTwoPi;
            Mix(first + i, tone.amplitude * level * envelope.At(t, tone.length) * std::sin(phase));
        }
    }
}

void Signal::Add(const Noise& noise, Rng& rng) {
    int first = ToSamples(noise.start), count = ToSamples(noise.length);
    // At least one filter runs, even when `stages` is 0 or less.
    std::vector<Biquad> filters(static_cast<size_t>(std::max(noise.stages, 1)),
                                MakeFilter(noise.filter, noise.frequency, noise.q));
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        if (noise.endFrequency > 0 && i % kRetuneStep == 0) {
            Biquad tuned = MakeFilter(noise.filter, Glide(noise.frequency, noise.endFrequency, t / noise.length), noise.q);
            for (Biquad& filter : filters) filter.Retune(tuned);
        }
        // One draw per sample, so a noise's length shifts what later noises get from the same
        // stream.
        float value = rng.Bipolar();
        for (Biquad& filter : filters) value = filter.Process(value);
        Mix(first + i, noise.amplitude * noise.envelope.At(t, noise.length) * value);
    }
}

void Signal::Normalize(float peak) {
    float loudest = 0;
    for (float sample : samples_) loudest = std::max(loudest, std::fabs(sample));
    // Silence would otherwise divide by zero.
    if (loudest <= 0) return;
    for (float& sample : samples_) sample *= peak / loudest;
}

void Signal::FadeEdges(float in, float out) {
    int size = static_cast<int>(samples_.size());
    for (int i = 0; i < size; ++i) {
        float t = static_cast<float>(i) / kRate, left = static_cast<float>(size - 1 - i) / kRate;
        float rise = in > 0 ? SmoothStep01(t / in) : 1.0f, fall = out > 0 ? SmoothStep01(left / out) : 1.0f;
        samples_[static_cast<size_t>(i)] *= rise * fall;
    }
}

} // namespace synth
