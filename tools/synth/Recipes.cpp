/*
 * Builds sound clips by layering tones and filtered noise, and lists them by name in one table. A
 * clip function makes a Signal of fixed length, mixes layers into it directly or through the Add
 * helpers, and sets the final level. One-shots end in Finished, while the loops call Normalize
 * alone. Layer amplitudes therefore matter relative to each other, not as final loudness. Where a
 * clip takes a seed, its layers share one Rng, so adding, removing or reordering a draw changes
 * the random values of the layers after it.
 */
#include "tools/synth/Recipes.h"

#include <cmath>
#include <initializer_list>

namespace synth {

namespace {

using Partials = std::vector<std::pair<float, float>>;

// The modes of a struck free bar: glass, small bells.
const Partials kGlass = {{1.0f, 1.0f}, {2.76f, 0.5f}, {5.40f, 0.25f}, {8.93f, 0.12f}};
// Pairs are a multiple of the tone's frequency and a level relative to it. The last mode sits a
// little off the fourth harmonic, at 4.07, which keeps the bell from sounding like a plain
// harmonic tone.
const Partials kBell = {{1.0f, 1.0f}, {2.0f, 0.35f}, {3.0f, 0.12f}, {4.07f, 0.08f}};
const Partials kMarimba = {{1.0f, 1.0f}, {3.93f, 0.12f}, {9.7f, 0.03f}};
const Partials kKalimba = {{1.0f, 1.0f}, {2.0f, 0.08f}, {5.4f, 0.05f}};
// Odd harmonics: the hollow, squarish voice of block toys.
const Partials kSquarish = {{1.0f, 1.0f}, {3.0f, 0.33f}, {5.0f, 0.2f}, {7.0f, 0.14f}};
const Partials kWarm = {{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.08f}};

// Peak for one-shot clips that do not ask for another; the music is normalised to a lower one so
// it sits under them.
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.5f;

// Equal temperament around A4: note 69 gives 440 Hz, and 12 more doubles it, so 81 gives 880 Hz
// and 60 about 261.6 Hz.
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// A hit: almost instant attack, then a decay that shapes the sound. The times are in seconds, so
// the default attack is one millisecond.
Envelope Struck(float decay, float attack = 0.001f) { return {attack, decay, 0.01f}; }
// A sustained shape: the decay is zero, so the layer is shaped by its rise and its release alone.
Envelope Swell(float attack, float release) { return {attack, 0, release}; }

// Normalised, with smooth ends so nothing clicks when it starts or stops.
Signal Finished(Signal signal, float peak = kEffectPeak) {
    // The level is set before the fades, so a peak lying inside a faded edge ends up below the
    // requested value. Running a clip through here a second time, as some recipes do after adding
    // more layers, rescales the whole mix and fades the edges again.
    signal.Normalize(peak);
    signal.FadeEdges(0.002f, 0.015f);
    return signal;
}

// The tone's length follows from its decay, seven times as long, so the ring has died down before
// the tone stops. A decay of 0.12 asks for 0.84 s, which can be longer than the clip itself.
void AddStruck(Signal& s, float at, float frequency, float level, float decay, const Partials& partials) {
    s.Add(Tone{.start = at, .length = decay * 7, .frequency = frequency, .amplitude = level,
               .envelope = Struck(decay), .partials = partials});
}

// One break of a brittle shell: a bright crackle over the ring of the piece that broke.
void AddSnap(Signal& s, Rng& rng, float at, float level, float brightness, float body) {
    // The crackle's centre moves by up to 15 percent either way, so repeated snaps in one clip
    // differ: a brightness of 3800 lands between 3230 and 4370 Hz.
    s.Add(Noise{.start = at, .length = 0.014f, .amplitude = level, .envelope = Struck(0.0025f, 0.0004f),
                .filter = Noise::Filter::BandPass, .frequency = brightness * rng.Range(0.85f, 1.15f), .q = 1.4f},
          rng);
    // Drawn once and kept, because the start and end frequency must come from the same value for
    // the ring to sag by exactly 4 percent.
    float ring = body * rng.Range(0.9f, 1.1f);
    s.Add(Tone{.start = at, .length = 0.09f, .frequency = ring, .endFrequency = ring * 0.96f, .amplitude = level * 0.3f,
               .envelope = Struck(0.014f, 0.0004f), .partials = {{1.0f, 1.0f}, {2.7f, 0.4f}}});
}

// Chocolate and its kin: `snaps` breaks spread over the clip, the first the loudest; a big
// piece adds a low thump.
Signal Crack(uint32_t seed, float length, int snaps, float brightness, float body, float thump) {
    // Timing, level and tone of the breaks come from one random stream, so two recipes with the
    // same numbers and different seeds give different variants of the same material.
    Signal s(length);
    Rng rng(seed);
    // The average gap between breaks, chosen so that they fill roughly the first 55 percent of the
    // clip and leave the rest for the ring. For 0.16 s and 2 snaps it is 0.044 s.
    float at = 0.004f, spread = (length * 0.55f) / static_cast<float>(snaps);
    for (int i = 0; i < snaps; ++i) {
        // Later breaks get weaker on the whole, though not strictly one by one. The second lies
        // between about 0.26 and 0.66, and the eighth, scaled by 0.88 to the seventh or about
        // 0.41, between 0.12 and 0.31.
        float level = i == 0 ? 1.0f : rng.Range(0.3f, 0.75f) * std::pow(0.88f, static_cast<float>(i));
        AddSnap(s, rng, at, level, brightness, body);
        // The gap varies from half to one and a half times the average: with a spread of 0.044 s,
        // the next break comes 0.022 to 0.066 s later.
        at += spread * rng.Range(0.5f, 1.5f);
    }
    // Zero means no thump at all, not a tone at 0 Hz. Otherwise the pitch drops by 30 percent,
    // from 220 to 154 Hz for example.
    if (thump > 0)
        s.Add(Tone{.start = 0.003f, .length = 0.16f, .frequency = thump, .endFrequency = thump * 0.7f, .amplitude = 0.6f,
                   .envelope = Struck(0.04f, 0.002f), .partials = kWarm});
    return Finished(std::move(s));
}

// Glass: a few strikes of inharmonic partials, each ringing out.
Signal Tinkle(uint32_t seed, float length, int strikes, float low, float high, float decay) {
    // Strikes may overlap freely, since a new one is mixed over the ring of those before it.
    Signal s(length);
    Rng rng(seed);
    float at = 0.003f;
    for (int i = 0; i < strikes; ++i) {
        // The first strike is at full level so the clip has a clear onset. The decay is varied
        // here and stretched by seven in AddStruck, so 0.12 can become a tone of about 1 s in a
        // 0.6 s clip; the end fade in Finished then smooths the close.
        AddStruck(s, at, rng.Range(low, high), i == 0 ? 1.0f : rng.Range(0.35f, 0.8f), decay * rng.Range(0.7f, 1.2f),
                  kGlass);
        // Strikes come 25 to 70 ms apart whatever the clip's length, so a recipe with more strikes
        // needs enough length to hold them: five take up to 0.28 s before the last one starts.
        at += rng.Range(0.025f, 0.07f);
    }
    return Finished(std::move(s));
}

// The pitch falls by a fifth of its value within 50 ms, from 880 to 704 Hz for example, which
// gives the plink its popping character.
void AddBlip(Signal& s, float at, float frequency, float level) {
    s.Add(Tone{.start = at, .length = 0.05f, .frequency = frequency, .endFrequency = frequency * 0.8f,
               .amplitude = level, .envelope = Struck(0.012f, 0.001f), .partials = kSquarish});
}

Signal VoxelClick(uint32_t seed, float frequency) {
    Signal s(0.09f);
    Rng rng(seed);
    AddBlip(s, 0.003f, frequency, 1.0f);
    // A quieter echo 19 ms later, one and a half times as high: 880 Hz is answered by 1320 Hz. It
    // starts before the first blip's 50 ms are over, so the two are heard as one click.
    AddBlip(s, 0.022f, frequency * 1.5f, 0.35f);
    s.Add(Noise{.start = 0.003f, .length = 0.01f, .amplitude = 0.25f, .envelope = Struck(0.002f, 0.0003f),
                .filter = Noise::Filter::HighPass, .frequency = 3000},
          rng);
    return Finished(std::move(s));
}

// Three layers: a falling square-like boom, noise whose low-pass closes from 2200 to 300 Hz along
// with it, and stray blips for the scattered blocks.
Signal VoxelExplosion(uint32_t seed) {
    Signal s(0.5f);
    Rng rng(seed);
    s.Add(Tone{.start = 0.003f, .length = 0.4f, .frequency = 190, .endFrequency = 48, .amplitude = 0.8f,
               .envelope = Struck(0.11f, 0.002f), .partials = kSquarish});
    s.Add(Noise{.start = 0.003f, .length = 0.4f, .amplitude = 0.9f, .envelope = Struck(0.08f, 0.001f),
                .filter = Noise::Filter::LowPass, .frequency = 2200, .endFrequency = 300, .q = 0.8f},
          rng);
    // The latest blip can start at 0.36 s and lasts 0.05 s, so it ends inside the 0.5 s clip.
    for (int i = 0; i < 7; ++i) AddBlip(s, rng.Range(0.04f, 0.36f), rng.Range(500.0f, 1400.0f), rng.Range(0.15f, 0.35f));
    return Finished(std::move(s));
}

// A plaster shell falling apart: a dull crack, then grains.
Signal Crumble(uint32_t seed) {
    Signal s(0.42f);
    Rng rng(seed);
    AddSnap(s, rng, 0.004f, 1.0f, 1400, 650);
    for (int i = 0; i < 28; ++i) {
        // The power above 1 crowds the grains toward the start, so the fall thins out. A draw of
        // 0.5 becomes about 0.33 and lands near 0.13 s instead of 0.185 s. The latest start is
        // 0.35 s, and with the longest grain of 0.03 s that still ends before 0.42 s.
        float at = 0.02f + 0.33f * std::pow(rng.Unit(), 1.6f);
        s.Add(Noise{.start = at, .length = rng.Range(0.01f, 0.03f), .amplitude = rng.Range(0.15f, 0.45f),
                    .envelope = Struck(0.006f, 0.0005f), .filter = Noise::Filter::LowPass,
                    .frequency = rng.Range(900.0f, 2000.0f)},
              rng);
    }
    return Finished(std::move(s));
}

Signal Jingle(uint32_t seed) {
    Signal s(0.5f);
    Rng rng(seed);
    // Ratios that are not whole numbers keep the small bells metallic. With twelve strikes at
    // random pitches close together, they blur into a shimmer and not a chord.
    const Partials sleighBell = {{1.0f, 1.0f}, {1.52f, 0.45f}, {2.44f, 0.3f}};
    for (int i = 0; i < 12; ++i)
        AddStruck(s, 0.003f + 0.22f * rng.Unit(), rng.Range(3000.0f, 4800.0f), rng.Range(0.3f, 1.0f),
                  rng.Range(0.04f, 0.1f), sleighBell);
    // A thin layer of high noise under the strikes fills the gaps between them; it starts at the
    // earliest moment a bell can.
    s.Add(Noise{.start = 0.003f, .length = 0.35f, .amplitude = 0.2f, .envelope = Struck(0.08f, 0.002f),
                .filter = Noise::Filter::HighPass, .frequency = 6000},
          rng);
    return Finished(std::move(s));
}

// The pitch factor scales the three tones together, so their intervals stay the same: at 1.15 the
// first glide tops out at 448.5 Hz instead of 390. The noise layer is not scaled.
Signal Gulp(uint32_t seed, float pitch) {
    Signal s(0.36f);
    Rng rng(seed);
    s.Add(Tone{.start = 0.003f, .length = 0.17f, .frequency = 170 * pitch, .endFrequency = 390 * pitch,
               .amplitude = 0.8f, .envelope = Swell(0.03f, 0.06f), .vibratoRate = 18, .vibratoDepth = 0.04f,
               .partials = kWarm});
    // Starts 23 ms before the first glide ends and near the pitch where that one stops, 380
    // against 390 Hz, so the rise turns into a fall without a gap.
    s.Add(Tone{.start = 0.15f, .length = 0.1f, .frequency = 380 * pitch, .endFrequency = 150 * pitch,
               .amplitude = 0.7f, .envelope = Swell(0.01f, 0.05f), .partials = kWarm});
    // A short upward chirp once the fall is over, beginning 10 ms after it ends at 0.25 s.
    s.Add(Tone{.start = 0.26f, .length = 0.04f, .frequency = 520 * pitch, .endFrequency = 1150 * pitch,
               .amplitude = 0.35f, .envelope = Swell(0.003f, 0.025f)});
    s.Add(Noise{.start = 0.003f, .length = 0.25f, .amplitude = 0.12f, .envelope = Swell(0.04f, 0.1f),
                .filter = Noise::Filter::LowPass, .frequency = 500},
          rng);
    return Finished(std::move(s), 0.6f);
}

Signal CapsulePop(uint32_t seed) {
    Signal s(0.4f);
    Rng rng(seed);
    s.Add(Noise{.start = 0.003f, .length = 0.006f, .amplitude = 0.5f, .envelope = Struck(0.0015f, 0.0003f),
                .filter = Noise::Filter::HighPass, .frequency = 2000},
          rng);
    s.Add(Tone{.start = 0.003f, .length = 0.16f, .frequency = 620, .endFrequency = 150, .amplitude = 1.0f,
               .envelope = Struck(0.05f, 0.001f), .vibratoRate = 35, .vibratoDepth = 0.03f,
               .partials = {{1.0f, 1.0f}, {2.0f, 0.25f}}});
    // A quieter wobble that starts while the main drop is still sounding and outlasts it, running
    // to 0.35 s, so the rubber seems to quiver after the pop.
    s.Add(Tone{.start = 0.05f, .length = 0.3f, .frequency = 300, .endFrequency = 255, .amplitude = 0.3f,
               .envelope = Struck(0.07f, 0.01f), .vibratoRate = 12, .vibratoDepth = 0.05f, .partials = kWarm});
    return Finished(std::move(s));
}

// Held: a soft hum that rises as the capsule gives.
Signal CapsuleHum() {
    Signal s(2.4f);
    const Partials hum = {{1.0f, 1.0f}, {2.0f, 0.5f}, {3.0f, 0.25f}, {4.0f, 0.12f}, {5.0f, 0.06f}};
    s.Add(Tone{.length = 2.4f, .frequency = 110, .endFrequency = 165, .amplitude = 0.7f,
               .envelope = Swell(0.08f, 0.25f), .vibratoRate = 5, .vibratoDepth = 0.006f, .partials = hum});
    // Slightly sharp of twice the first tone, 220.7 against 220 Hz at the start and 331 against
    // 330 Hz at the end, so the two beat slowly, about once a second or less. The vibrato rates
    // differ as well, which keeps the hum from sounding static. Both tones rise by about half, and
    // changing one without the other would pull them apart.
    s.Add(Tone{.length = 2.4f, .frequency = 220.7f, .endFrequency = 331, .amplitude = 0.25f,
               .envelope = Swell(0.15f, 0.25f), .vibratoRate = 4.3f, .vibratoDepth = 0.008f, .partials = kWarm});
    return Finished(std::move(s), 0.5f);
}

// A lit fuse, looping: a bed of fizz that sputters, spitting crackles; every period fits the loop.
Signal FuseHiss(uint32_t seed) {
    constexpr float kLength = 1.2f, kSputter = 0.15f;
    // The second argument makes the signal a loop, where layers running past the end continue at
    // the start.
    Signal s(kLength, true);
    Rng rng(seed);
    // The loop's seam falls in a sputter: the bed dips there and no crackle lands on it.
    s.Add(Noise{.length = kLength, .amplitude = 0.12f, .envelope = Swell(0.06f, 0.06f), .filter = Noise::Filter::HighPass,
                .frequency = 4200, .q = 0.7f},
          rng);
    for (float at = 0; at < kLength; at += kSputter)
        s.Add(Noise{.start = at, .length = kSputter, .amplitude = rng.Range(0.08f, 0.16f), .envelope = Swell(0.04f, 0.06f),
                    .filter = Noise::Filter::BandPass, .frequency = rng.Range(2600.0f, 3600.0f), .q = 1.4f},
              rng);
    // Gaps follow an exponential distribution with a mean of 1/70 s, about 14 ms, so crackles
    // cluster and pause at random instead of ticking evenly. Taking the log of one minus the draw
    // avoids log of zero for a draw of 0. Starts stay below 1.17 s and last at most 6 ms, so the
    // final one is over before the seam.
    for (float at = 0.01f; at < kLength - 0.03f; at += -std::log(1.0f - rng.Unit()) / 70) {
        s.Add(Noise{.start = at, .length = rng.Range(0.002f, 0.006f), .amplitude = rng.Range(0.3f, 1.0f),
                    .envelope = Struck(0.002f, 0.0002f), .filter = Noise::Filter::BandPass,
                    .frequency = rng.Range(3000.0f, 8000.0f), .q = 1.5f},
              rng);
    }
    // Only the level is set here. The edge fades in Finished would leave a dip at the seam on each
    // pass.
    s.Normalize(0.6f);
    return s;
}

// A toy rocket going up: a puff at ignition, then a roar that swells and a whoosh that climbs
// away and fades.
Signal RocketLaunch(uint32_t seed) {
    constexpr float kLength = 1.5f;
    Signal s(kLength);
    Rng rng(seed);
    s.Add(Tone{.start = 0.003f, .length = 0.2f, .frequency = 180, .endFrequency = 70, .amplitude = 0.8f,
               .envelope = Struck(0.05f, 0.002f), .partials = {{1.0f, 1.0f}, {2.1f, 0.3f}}});
    s.Add(Noise{.start = 0.003f, .length = 0.05f, .amplitude = 0.6f, .envelope = Struck(0.012f, 0.0005f),
                .filter = Noise::Filter::BandPass, .frequency = 1400, .q = 0.9f},
          rng);
    // The length subtracts the start plus 10 ms, so this layer ends at 1.49 s, as the whoosh below
    // does. If a start is moved, its length has to move with it.
    s.Add(Noise{.start = 0.02f, .length = kLength - 0.03f, .amplitude = 0.7f, .envelope = Swell(0.15f, 0.9f),
                .filter = Noise::Filter::LowPass, .frequency = 380, .endFrequency = 900, .stages = 2},
          rng);
    // Rises more slowly than the roar, 0.35 s against 0.15 s, and its band climbs from 350 to 3200
    // Hz, so the sound seems to leave the ground after the engine has caught.
    s.Add(Noise{.start = 0.05f, .length = kLength - 0.06f, .amplitude = 0.8f, .envelope = Swell(0.35f, 0.8f),
                .filter = Noise::Filter::BandPass, .frequency = 350, .endFrequency = 3200, .q = 1.6f, .stages = 2},
          rng);
    return Finished(std::move(s), 0.75f);
}

// Party poppers going off: a few quick pops, each a thump and a snap, and the paper's flutter.
Signal ConfettiPop(uint32_t seed) {
    constexpr float kLength = 0.7f;
    Signal s(kLength);
    Rng rng(seed);
    const float pops[] = {0.004f, 0.07f, 0.12f};
    for (float at : pops) {
        // One draw serves both the thump and the snap, so a quiet pop is quiet in both and keeps
        // its balance.
        float level = rng.Range(0.6f, 1.0f);
        s.Add(Tone{.start = at, .length = 0.09f, .frequency = rng.Range(260.0f, 340.0f), .endFrequency = 110, .amplitude = level,
                   .envelope = Struck(0.025f, 0.001f), .partials = {{1.0f, 1.0f}, {1.9f, 0.2f}}});
        s.Add(Noise{.start = at, .length = 0.03f, .amplitude = level * 0.8f, .envelope = Struck(0.006f, 0.0003f),
                    .filter = Noise::Filter::HighPass, .frequency = 2500},
              rng);
    }
    // The paper starts just after the last pop at 0.12 s and fades as it goes: a grain at 0.14 s
    // has amplitude 0.2, and one near 0.6 s about 0.036. Random steps of 12 to 30 ms keep it from
    // buzzing at a steady pitch.
    for (float at = 0.14f; at < kLength - 0.1f; at += rng.Range(0.012f, 0.03f))
        s.Add(Noise{.start = at, .length = 0.01f, .amplitude = 0.25f * (1 - at / kLength), .envelope = Struck(0.004f, 0.0005f),
                    .filter = Noise::Filter::BandPass, .frequency = rng.Range(3000.0f, 6000.0f), .q = 2},
              rng);
    return Finished(std::move(s), 0.75f);
}

// One stroke of foil tearing: a rasp of fine grains, each a tiny click, coming faster and
// louder as the tear runs and easing off at its end, over a swell of narrow hiss.
void AddTear(Signal& s, Rng& rng, float at, float length, float level) {
    // The hiss scales its rise and release with the tear's length, so a tear of any duration keeps
    // the same outline.
    s.Add(Noise{.start = at, .length = length, .amplitude = 0.18f * level, .envelope = Swell(length * 0.3f, length * 0.4f),
                .filter = Noise::Filter::BandPass, .frequency = 2200, .endFrequency = 3200, .q = 2.5f, .stages = 2},
          rng);
    for (float t = 0; t < length;) {
        float f = t / length;
        // Half a sine over the tear: 0 at its start, 1 in the middle, back to 0 at the end. It
        // drives both the rate and the loudness of the grains.
        float swell = std::sin(3.14159265f * f);
        // The rate runs from 180 grains a second at the edges to 440 in the middle, a mean gap of
        // 5.6 ms down to 2.3 ms. Time advances before the grain is placed, so the last one can
        // land up to about 8 ms past the given length.
        t += 1.0f / (180 + 260 * swell) * rng.Range(0.6f, 1.4f);
        s.Add(Noise{.start = at + t, .length = rng.Range(0.002f, 0.005f), .amplitude = level * (0.25f + 0.6f * swell) * rng.Range(0.5f, 1.0f),
                    .envelope = Struck(0.0015f, 0.0002f), .filter = Noise::Filter::BandPass,
                    .frequency = rng.Range(1800.0f, 5200.0f), .q = 1.6f},
              rng);
    }
}

// Looping foil being peeled: a bed of hiss, crinkles that come in crumpling bursts, and two
// tearing rasps a loop; each period fits the loop so it has no seam.
Signal FoilCrinkle(uint32_t seed) {
    constexpr float kLength = 1.6f, kBurstPeriod = 0.8f;
    Signal s(kLength, true);
    Rng rng(seed);
    // No attack or release, unlike the fuse's bed: this hiss holds its level across the seam.
    s.Add(Noise{.length = kLength, .amplitude = 0.05f, .envelope = {0, 0, 0}, .filter = Noise::Filter::HighPass,
                .frequency = 3500, .q = 0.7f},
          rng);
    for (float at = 0; at < kLength;) {
        // Two full bursts fit the 1.6 s loop, so the phase at its end matches the start. Crinkles
        // are densest around 0.2 and 1.0 s and sparsest around 0.6 and 1.4 s.
        float phase = std::sin(2.0f * 3.14159265f * at / kBurstPeriod);
        // Between 60 and 180 crinkles a second; it never reaches zero, so the division below is
        // well defined and the loop keeps moving forward.
        float rate = 60 + 120 * (0.5f + 0.5f * phase);
        at += -std::log(1.0f - rng.Unit()) / rate;
        float level = rng.Unit();
        // Squaring the draw makes most crinkles quiet with a few loud ones: 0.5 gives an amplitude
        // of 0.4, where a straight line would give 0.6.
        s.Add(Noise{.start = at, .length = rng.Range(0.006f, 0.02f), .amplitude = 0.2f + 0.8f * level * level,
                    .envelope = Struck(0.003f, 0.0003f), .filter = Noise::Filter::BandPass,
                    .frequency = rng.Range(2500.0f, 7000.0f), .q = 1.2f},
              rng);
    }
    // The tears fall between the crinkle bursts, wrapping past the loop's end onto its start.
    AddTear(s, rng, 0.5f, 0.45f, 0.9f);
    // Runs from 1.3 to 1.7 s in a loop of 1.6 s, so its last 0.1 s plays over the start.
    AddTear(s, rng, 1.3f, 0.4f, 0.75f);
    s.Normalize(0.7f);
    return s;
}

// The band glides from one frequency to the other, and both layers leave 3 ms free at each end of
// the clip. Attack and release are fractions of the length that add up to 0.9 of it, so a 0.6 s
// clip rises for 0.24 s and falls for 0.3 s. The length must be well above 6 ms.
Signal Whoosh(uint32_t seed, float length, float from, float to) {
    Signal s(length);
    Rng rng(seed);
    s.Add(Noise{.start = 0.003f, .length = length - 0.006f, .amplitude = 1.0f, .envelope = Swell(length * 0.4f, length * 0.5f),
                .filter = Noise::Filter::BandPass, .frequency = from, .endFrequency = to, .q = 1.5f, .stages = 2},
          rng);
    // The low layer swaps the proportions of attack and release, so its weight arrives slightly
    // after the main sweep's.
    s.Add(Noise{.start = 0.003f, .length = length - 0.006f, .amplitude = 0.25f, .envelope = Swell(length * 0.5f, length * 0.4f),
                .filter = Noise::Filter::LowPass, .frequency = 500},
          rng);
    return Finished(std::move(s), 0.7f);
}

// Three layers start together and scale with one level: a low body that sags, a short knock at 820
// Hz that suggests wood, and a puff of dull noise for the contact.
void AddThud(Signal& s, Rng& rng, float at, float level) {
    s.Add(Tone{.start = at, .length = 0.25f, .frequency = 150, .endFrequency = 95, .amplitude = level,
               .envelope = Struck(0.06f, 0.001f), .partials = {{1.0f, 1.0f}, {2.3f, 0.3f}}});
    s.Add(Tone{.start = at, .length = 0.06f, .frequency = 820, .amplitude = level * 0.35f,
               .envelope = Struck(0.012f, 0.0005f), .partials = {{1.0f, 1.0f}, {2.6f, 0.3f}}});
    s.Add(Noise{.start = at, .length = 0.03f, .amplitude = level * 0.3f, .envelope = Struck(0.01f, 0.0005f),
                .filter = Noise::Filter::BandPass, .frequency = 500},
          rng);
}

Signal WoodenThud(uint32_t seed) {
    Signal s(0.3f);
    Rng rng(seed);
    AddThud(s, rng, 0.003f, 1.0f);
    return Finished(std::move(s));
}

Signal Punch(uint32_t seed) {
    Signal s(0.25f);
    Rng rng(seed);
    // Lower than the wooden thud and without its knock layer, which makes the blow soft.
    s.Add(Tone{.start = 0.003f, .length = 0.2f, .frequency = 130, .endFrequency = 70, .amplitude = 1.0f,
               .envelope = Struck(0.05f, 0.001f), .partials = kWarm});
    s.Add(Noise{.start = 0.003f, .length = 0.04f, .amplitude = 0.5f, .envelope = Struck(0.01f, 0.0005f),
                .filter = Noise::Filter::LowPass, .frequency = 1200},
          rng);
    return Finished(std::move(s));
}

Signal SoftClick(uint32_t seed, float frequency) {
    Signal s(0.06f);
    Rng rng(seed);
    // The pitch stays fixed and the decay is only 8 ms, so the tone reads as a click and not a
    // note. Its attack is a little slower than the default for struck sounds, to take the edge
    // off.
    s.Add(Tone{.start = 0.003f, .length = 0.05f, .frequency = frequency, .amplitude = 1.0f,
               .envelope = Struck(0.008f, 0.0015f), .partials = {{1.0f, 1.0f}, {2.0f, 0.2f}}});
    s.Add(Noise{.start = 0.003f, .length = 0.006f, .amplitude = 0.15f, .envelope = Struck(0.0015f, 0.0003f),
                .filter = Noise::Filter::HighPass, .frequency = 4000},
          rng);
    return Finished(std::move(s), 0.6f);
}

// A short rising or falling soft blip: picking up, letting go.
Signal Blip(float from, float to, float length, float vibrato) {
    // The clip is 10 ms longer than the tone, which starts at 3 ms, leaving 7 ms of room behind
    // it. Decay and release scale with the length. Swapping the two frequencies gives the matching
    // opposite gesture, and a vibrato of 0 leaves a clean glide. No random values are used, so no
    // seed is needed.
    Signal s(length + 0.01f);
    s.Add(Tone{.start = 0.003f, .length = length, .frequency = from, .endFrequency = to, .amplitude = 1.0f,
               .envelope = {0.006f, length * 0.35f, length * 0.3f}, .vibratoRate = 25, .vibratoDepth = vibrato,
               .partials = {{1.0f, 1.0f}, {2.0f, 0.2f}}});
    return Finished(std::move(s), 0.65f);
}

Signal Rattle(uint32_t seed) {
    Signal s(0.34f);
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        // Hits sit on a 50 ms grid with up to 12 ms of delay, too little for two to swap places.
        // The last starts at 0.266 s at the latest, and its 0.07 s tone still ends within the 0.34
        // s clip.
        float at = 0.004f + 0.05f * static_cast<float>(i) + rng.Range(0.0f, 0.012f);
        // Every other hit is weaker, like a shake going back and forth.
        float level = i % 2 ? 0.6f : 1.0f;
        s.Add(Noise{.start = at, .length = 0.015f, .amplitude = level, .envelope = Struck(0.003f, 0.0004f),
                    .filter = Noise::Filter::BandPass, .frequency = rng.Range(2400.0f, 3200.0f), .q = 3},
              rng);
        AddStruck(s, at, rng.Range(1700.0f, 2100.0f), level * 0.2f, 0.01f, kSquarish);
    }
    return Finished(std::move(s), 0.7f);
}

Signal PartPlace(uint32_t seed) {
    Signal s(0.2f);
    Rng rng(seed);
    s.Add(Noise{.start = 0.003f, .length = 0.012f, .amplitude = 0.7f, .envelope = Struck(0.0025f, 0.0003f),
                .filter = Noise::Filter::BandPass, .frequency = 2200, .q = 2},
          rng);
    // The body starts 1 ms after the click, so the contact is heard first.
    s.Add(Tone{.start = 0.004f, .length = 0.15f, .frequency = 430, .endFrequency = 380, .amplitude = 0.9f,
               .envelope = Struck(0.03f, 0.001f), .partials = kWarm});
    return Finished(std::move(s));
}

Signal StickerPeel(uint32_t seed) {
    Signal s(0.26f);
    Rng rng(seed);
    // The rising band, from 900 to 4200 Hz, carries the sense of peeling; the long release lets
    // the sheet come free softly.
    s.Add(Noise{.start = 0.003f, .length = 0.24f, .amplitude = 1.0f, .envelope = Swell(0.03f, 0.08f),
                .filter = Noise::Filter::BandPass, .frequency = 900, .endFrequency = 4200, .q = 2},
          rng);
    return Finished(std::move(s), 0.6f);
}

Signal StickerPat(uint32_t seed) {
    Signal s(0.12f);
    Rng rng(seed);
    // Low-passed noise and a short falling tone, the dull opposite of the peel.
    s.Add(Noise{.start = 0.003f, .length = 0.05f, .amplitude = 0.6f, .envelope = Struck(0.012f, 0.0008f),
                .filter = Noise::Filter::LowPass, .frequency = 900},
          rng);
    s.Add(Tone{.start = 0.003f, .length = 0.1f, .frequency = 260, .endFrequency = 200, .amplitude = 0.8f,
               .envelope = Struck(0.02f, 0.001f), .partials = kWarm});
    return Finished(std::move(s), 0.65f);
}

// Notes struck one after another; `decay` is each note's ring.
Signal Arpeggio(std::initializer_list<int> notes, float spacing, float decay, const Partials& timbre, float length,
                float peak = kEffectPeak) {
    // The length is the caller's choice and is not worked out from the notes, so it must cover the
    // last start plus enough ring. Four notes 0.085 s apart put the last one at 0.258 s.
    Signal s(length);
    float at = 0.003f, level = 0.8f;
    for (int note : notes) {
        AddStruck(s, at, Note(note), level, decay, timbre);
        at += spacing;
        // Each note is a little louder, so the run leads to its end: 0.8, 0.87, 0.94, then 1.0,
        // where it is capped.
        level = std::min(1.0f, level + 0.07f);
    }
    return Finished(std::move(s), peak);
}

Signal StickerPhase(uint32_t seed) {
    // The whoosh comes back already normalised to 0.7, so the bell level of 0.25 is relative to
    // that peak. The notes fall in the second half of the sweep, and the final call sets the level
    // of the whole.
    Signal s = Whoosh(seed, 0.35f, 600, 2600);
    AddStruck(s, 0.16f, Note(88), 0.25f, 0.15f, kBell);
    AddStruck(s, 0.24f, Note(91), 0.25f, 0.18f, kBell);
    return Finished(std::move(s), 0.65f);
}

Signal CrashComplete() {
    Signal s = Arpeggio({72, 76, 79, 84}, 0.085f, 0.45f, kBell, 1.5f);
    // Three faint glints on notes 96, 100 and 104, from 0.36 s on, after the last chime note at
    // 0.258 s. They join a mix already at its 0.8 peak, so 0.12 keeps them in the background.
    for (int i = 0; i < 3; ++i) AddStruck(s, 0.36f + 0.05f * static_cast<float>(i), Note(96 + 4 * i), 0.12f, 0.12f, kGlass);
    return Finished(std::move(s));
}

// The end of the level: the chime climbs higher, over a swelling major chord.
Signal FinishFanfare() {
    // The fifth note, 88, starts at 0.363 s, while the chord below needs 0.5 s to swell, so the
    // chord blooms once the climb is done.
    Signal s = Arpeggio({72, 76, 79, 84, 88}, 0.09f, 0.5f, kBell, 1.9f);
    for (int note : {60, 64, 67})
        s.Add(Tone{.start = 0.003f, .length = 1.85f, .frequency = Note(note), .amplitude = 0.12f,
                   .envelope = Swell(0.5f, 0.8f), .vibratoRate = 4, .vibratoDepth = 0.003f, .partials = kWarm});
    return Finished(std::move(s));
}

// The epic toy: a shower of high pings thickening and thinning, over a soft glow.
Signal Sparkle(uint32_t seed) {
    constexpr float kLength = 1.8f;
    Signal s(kLength);
    Rng rng(seed);
    const int pentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (int i = 0; i < 44; ++i) {
        // The power below 1 pushes pings later, so the shower gathers: a draw of 0.5 lands near
        // 0.76 s instead of 0.66 s. None starts after 1.31 s, which leaves the end to the fading
        // rings and the glow.
        float at = 0.01f + 1.3f * std::pow(rng.Unit(), 0.8f);
        // The modulus must match the number of notes in the table. With these pitches the random
        // picks sit well together and with the C major chord below.
        int note = pentatonic[rng.Next() % 8];
        AddStruck(s, at, Note(note), rng.Range(0.2f, 0.6f), rng.Range(0.08f, 0.2f), kGlass);
    }
    s.Add(Noise{.start = 0.003f, .length = kLength - 0.01f, .amplitude = 0.25f, .envelope = Swell(0.5f, 0.9f),
                .filter = Noise::Filter::BandPass, .frequency = 6000, .q = 2},
          rng);
    for (int note : {72, 76, 79})
        s.Add(Tone{.start = 0.003f, .length = kLength - 0.01f, .frequency = Note(note), .amplitude = 0.12f,
                   .envelope = Swell(0.3f, 0.9f), .vibratoRate = 5, .vibratoDepth = 0.004f, .partials = kWarm});
    return Finished(std::move(s));
}

// A soft lullaby bed: I-vi-IV-V in C at 120 beats a minute, four bars, a warm pad, kalimba
// eighths and a round bass. Tails past the end wrap to the start, so the loop is seamless.
Signal MusicLoop() {
    // Half a second a beat and four beats a bar make 2 s, so the loop is 8 s long.
    constexpr float kBeat = 0.5f, kBar = 4 * kBeat;
    // One row per bar, lowest note first. The bass takes its pitch from the first entry, so
    // reordering a row changes the bass line too.
    const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
    // Indices into a chord, one per eighth note: up through its four notes, down to the second and
    // up again.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    Signal s(4 * kBar, true);
    for (int bar = 0; bar < 4; ++bar) {
        float start = static_cast<float>(bar) * kBar;
        // Each pad note sounds twice, the second 0.3 percent sharp, for a slow shimmer: at note 60
        // they beat about 0.8 times a second. The pads last 2.6 s, so each bar's chord fades under
        // the next one, and the fourth bar's under the first.
        for (int note : chords[bar]) {
            for (float detune : {1.0f, 1.003f})
                s.Add(Tone{.start = start, .length = kBar + 0.6f, .frequency = Note(note) * detune, .amplitude = 0.05f,
                           .envelope = Swell(0.5f, 0.8f), .vibratoRate = 0.3f, .vibratoDepth = 0.002f,
                           .partials = kWarm});
        }
        for (int step = 0; step < 8; ++step) {
            // An octave above the pad, so the plucked line stays clear of the chord.
            int note = chords[bar][pattern[step]] + 12;
            // Notes on the beat are louder than those between beats, which marks the pulse.
            float level = step % 2 ? 0.08f : 0.12f;
            AddStruck(s, start + static_cast<float>(step) * kBeat / 2, Note(note), level, 0.3f, kKalimba);
        }
        // Two bass notes a bar, on the first and third beat, two octaves below the chord's first
        // note: 60 becomes 36, about 65 Hz. At 0.95 s each stops just before the next one, 1 s
        // later.
        for (int beat : {0, 2})
            s.Add(Tone{.start = start + static_cast<float>(beat) * kBeat, .length = 0.95f,
                       .frequency = Note(chords[bar][0] - 24), .amplitude = 0.22f, .envelope = Struck(0.35f, 0.01f),
                       .partials = {{1.0f, 1.0f}, {2.0f, 0.3f}}});
    }
    // Normalised without edge fades, since the tails already carry over the seam.
    s.Normalize(kMusicPeak);
    return s;
}

} // namespace

// Listing recipes is cheap: no audio is made until a caller invokes an entry's make, and each call
// builds its signal anew.
const std::vector<Recipe>& Recipes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The names become file names and must be unique. The lambdas capture nothing;
    // their numbers, seed included, are fixed here, so a variant is a new row with another seed or
    // slightly different values, and changing one row leaves the other clips as they are.
    static const std::vector<Recipe> recipes = {
        {"crack_small_1", "a small chocolate piece snapping", [] { return Crack(11, 0.16f, 2, 3800, 1900, 0); }},
        {"crack_small_2", "a small chocolate piece snapping", [] { return Crack(12, 0.16f, 3, 4200, 2100, 0); }},
        // Snappy all through, like tempered chocolate: the bigger pieces break in more snaps, not
        // with a thud.
        {"crack_medium_1", "a chocolate shard breaking off", [] { return Crack(21, 0.24f, 5, 3600, 1900, 0); }},
        {"crack_medium_2", "a chocolate shard breaking off", [] { return Crack(22, 0.24f, 4, 3300, 1750, 0); }},
        {"crack_large_1", "a thick slab of chocolate cracking", [] { return Crack(31, 0.32f, 7, 3000, 1500, 0); }},
        {"crack_large_2", "a thick slab of chocolate cracking", [] { return Crack(32, 0.32f, 8, 2800, 1400, 0); }},
        {"crack_alt_1", "milk chocolate: softer and duller", [] { return Crack(41, 0.24f, 4, 1900, 1000, 220); }},
        {"crack_alt_2", "milk chocolate: softer and duller", [] { return Crack(42, 0.24f, 3, 2100, 950, 200); }},
        {"twig_snap_1", "dry twigs of a nest snapping", [] { return Crack(51, 0.22f, 3, 1500, 1100, 0); }},
        {"twig_snap_2", "dry twigs of a nest snapping", [] { return Crack(52, 0.22f, 2, 1700, 1250, 0); }},
        {"plaster_crumble", "a plaster shell crumbling", [] { return Crumble(61); }},
        {"glass_tinkle_1", "a crystal shell ringing", [] { return Tinkle(71, 0.6f, 3, 2200, 3400, 0.12f); }},
        {"glass_tinkle_2", "a crystal shell ringing", [] { return Tinkle(72, 0.6f, 4, 2600, 3800, 0.1f); }},
        {"glass_tinkle_3", "a crystal shell ringing", [] { return Tinkle(73, 0.6f, 2, 2000, 3000, 0.14f); }},
        {"shard_tinkle_1", "tiny glass bits", [] { return Tinkle(81, 0.35f, 4, 4200, 6200, 0.05f); }},
        {"shard_tinkle_2", "tiny glass bits", [] { return Tinkle(82, 0.35f, 5, 4600, 6800, 0.045f); }},
        {"voxel_click_1", "a toy block popping off", [] { return VoxelClick(91, 880); }},
        {"voxel_click_2", "a toy block popping off", [] { return VoxelClick(92, 1046); }},
        {"voxel_click_3", "a toy block popping off", [] { return VoxelClick(93, 1318); }},
        {"voxel_burst", "a heap of blocks bursting", [] { return VoxelExplosion(101); }},
        {"jingle", "a cluster of little sleigh bells", [] { return Jingle(111); }},
        {"gulp_1", "a wet swallow", [] { return Gulp(121, 1.0f); }},
        {"gulp_2", "a wet swallow, a little higher", [] { return Gulp(122, 1.15f); }},
        {"capsule_pop", "a rubbery capsule popping open", [] { return CapsulePop(131); }},
        {"capsule_hum", "a hum that rises while the capsule is held", [] { return CapsuleHum(); }},
        {"fuse_hiss_loop", "a lit fuse fizzing and crackling, looping", [] { return FuseHiss(135); }},
        {"rocket_launch", "a toy rocket roaring up and away", [] { return RocketLaunch(136); }},
        {"confetti_pop", "party poppers going off in a flutter of paper", [] { return ConfettiPop(137); }},
        {"foil_crinkle_loop", "foil peeled off: crinkles and tearing rasps, looping", [] { return FoilCrinkle(141); }},
        {"whoosh_long", "a long airy sweep", [] { return Whoosh(151, 0.6f, 250, 2500); }},
        {"whoosh_short", "a short flip of air", [] { return Whoosh(152, 0.3f, 500, 1700); }},
        {"wooden_thud", "a toy set down on a wooden shelf", [] { return WoodenThud(161); }},
        {"punch", "a soft knock on the egg", [] { return Punch(171); }},
        {"grip", "a rubbery squeeze", [] { return Blip(240, 360, 0.12f, 0.03f); }},
        {"ungrip", "a rubbery release", [] { return Blip(360, 240, 0.12f, 0.03f); }},
        {"pick_up", "a soft rising blip", [] { return Blip(520, 780, 0.09f, 0); }},
        {"put_down", "a soft falling blip", [] { return Blip(700, 470, 0.09f, 0); }},
        {"rattle", "a toy shaken: plastic rattling", [] { return Rattle(181); }},
        {"part_place", "a part clicking into its slot", [] { return PartPlace(191); }},
        {"sticker_peel", "a sticker peeled off its sheet", [] { return StickerPeel(201); }},
        {"sticker_pat", "a sticker pressed down", [] { return StickerPat(211); }},
        {"sticker_phase", "a swish and two bright notes", [] { return StickerPhase(221); }},
        {"click_soft", "a soft button click", [] { return SoftClick(231, 1500); }},
        {"click_soft_low", "a softer, lower click", [] { return SoftClick(232, 1100); }},
        {"letters_drop", "letters tumbling: marimba plinks falling",
         [] { return Arpeggio({79, 76, 74, 72, 69}, 0.07f, 0.12f, kMarimba, 0.8f); }},
        {"link_start", "two marimba notes, up", [] { return Arpeggio({67, 72}, 0.11f, 0.25f, kMarimba, 0.9f); }},
        {"chime_foil", "a quick rising chime", [] { return Arpeggio({67, 72, 76, 79}, 0.07f, 0.35f, kBell, 1.2f); }},
        {"chime_complete", "a rising chime with a glint on top", [] { return CrashComplete(); }},
        {"chime_next_egg", "ding-ding: the next egg is ready", [] { return Arpeggio({81, 88}, 0.16f, 0.5f, kBell, 1.3f); }},
        {"fanfare_finish", "the level's end: a climbing chime over a chord", [] { return FinishFanfare(); }},
        {"sparkle_epic", "a shower of sparkles for an epic toy", [] { return Sparkle(241); }},
        {"music_loop", "a soft music bed, looping", [] { return MusicLoop(); }},
    };
    return recipes;
}

} // namespace synth
