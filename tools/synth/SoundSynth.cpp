// Writes the game's sound effects and music loop as mono 16-bit WAV files, and prints each
// clip's length, peak, loudness and edge levels, so they can be checked without listening.
//   sound_synth <output folder>     (the game's are in content/data/sounds)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/synth/Recipes.h"
#include "tools/synth/WavFile.h"

namespace {

void PrintStats(const synth::Recipe& recipe, const synth::Signal& signal) {
    const auto& samples = signal.samples();
    double energy = 0;
    float peak = 0;
    for (float sample : samples) {
        energy += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::fabs(sample));
    }
    double rms = std::sqrt(energy / static_cast<double>(samples.size()));
    std::printf("%-18s %5.2f s  peak %.2f  rms %6.1f dBFS  edges %.4f %.4f%s  %s\n", recipe.name.c_str(),
                static_cast<double>(samples.size()) / synth::Signal::kRate, static_cast<double>(peak),
                20 * std::log10(rms), static_cast<double>(std::fabs(samples.front())),
                static_cast<double>(std::fabs(samples.back())), signal.looping() ? " loop" : "",
                recipe.description.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const synth::Recipe& recipe : synth::Recipes()) {
        synth::Signal signal = recipe.make();
        if (!synth::WriteWav(folder / (recipe.name + ".wav"), signal.samples(), synth::Signal::kRate)) {
            std::fprintf(stderr, "could not write %s\n", recipe.name.c_str());
            return 1;
        }
        PrintStats(recipe, signal);
    }
    return 0;
}
