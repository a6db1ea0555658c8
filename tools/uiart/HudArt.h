#pragma once

#include <filesystem>

// The phase HUDs' pictures: discs for the progress dots, a chunky round button and its icons.
bool DrawHudArt(const std::filesystem::path& folder);
