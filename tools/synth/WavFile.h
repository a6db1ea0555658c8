#pragma once

#include <filesystem>
#include <vector>

namespace synth {

// Writes mono 16-bit PCM; values are clamped to [-1, 1]. False when the file can't be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

} // namespace synth
