/*
 * Takes screenshots through child runs and measures the decoded pictures. TakeShot runs a program,
 * checks its exit code and log, and decodes the file it wrote into the fixture's temp folder; the
 * free functions then read or compare pixels. They take rows from the top, while the pixel buffer
 * begins with the bottom row at four bytes a pixel.
 */
#include "tests/support/ShotRun.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "tests/support/ChildProcess.h"

namespace engine::testing {

namespace fs = std::filesystem;

ImageData ReadShot(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes, path);
}

Color PixelAt(const ImageData& image, int x, int yFromTop) {
    // In an image 960 high, row 0 from the top is stored row 959. The caller keeps x and yFromTop
    // inside the image.
    const uint8_t* p = image.pixels.data() + (static_cast<size_t>(image.height - 1 - yFromTop) * image.width + x) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

float Distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

int DifferingPixels(const ImageData& a, const ImageData& b, int top, int bottom) {
    // This comes before any indexing, since one offset serves both buffers below; the result is
    // the larger image's whole area, whatever rows were asked for.
    if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, b.width * b.height);
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width; ++x) {
            size_t at = (static_cast<size_t>(a.height - 1 - y) * a.width + x) * 4;
            // Alpha is left out. A channel 2 apart still passes and 3 counts, and the break keeps
            // a pixel from counting once per channel.
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(a.pixels[at + c] - b.pixels[at + c]) > 2) {
                    ++differing;
                    break;
                }
        }
    return differing;
}

int DifferingPixels(const ImageData& a, const ImageData& b) { return DifferingPixels(a, b, 0, a.height); }

size_t SampledColours(const ImageData& image) {
    std::set<uint32_t> colours;
    // A step of 28 bytes is seven pixels; red, green and blue are packed into one number so that
    // the set can tell colours apart.
    for (size_t i = 0; i < image.pixels.size(); i += 4 * 7)
        colours.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
    return colours.size();
}

ShotRun::ShotRun() {
    std::string pattern = (fs::path(::testing::TempDir()) / "toyeggs-shot-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) folder_ = made;
}

// TOYEGGS_KEEP_SHOTS=DIR copies the shots there before they go, to be looked at.
ShotRun::~ShotRun() {
    // Shared by both calls: a failed copy neither throws nor keeps the folder from being removed.
    std::error_code ignored;
    if (const char* keep = std::getenv("TOYEGGS_KEEP_SHOTS"))
        fs::copy(folder_, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive, ignored);
    fs::remove_all(folder_, ignored);
}

ImageData ShotRun::TakeShot(const std::string& program, std::vector<std::string> arguments, const std::string& name,
                            const std::vector<std::string>& environment) {
    std::string path = Path(name);
    arguments.insert(arguments.begin(), "--headless");
    arguments.insert(arguments.end(), {"--screenshot", path});
    ChildResult result = RunChild(program, arguments, environment);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the shot is still read and returned.
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    output_ = result.output;
    return ReadShot(path);
}

} // namespace engine::testing
