#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/ImageData.h"

namespace engine::testing {

// The PNG at `path` decoded; an image with its error when the file is missing or broken.
ImageData ReadShot(const std::string& path);

// A pixel counted from the top-left, as the shot is looked at (the image's rows run bottom-up).
Color PixelAt(const ImageData& image, int x, int yFromTop);

// The largest of the red, green and blue differences.
float Distance(Color a, Color b);

// Pixels in the rows [top, bottom), counted from the top, where some channel of the two images
// moved by more than a step or two; images of different sizes count as differing everywhere.
int DifferingPixels(const ImageData& a, const ImageData& b, int top, int bottom);
int DifferingPixels(const ImageData& a, const ImageData& b);

// How many colours every seventh pixel shows: a nearly blank picture shows few.
size_t SampledColours(const ImageData& image);

// A fixture with a temp folder of its own, removed afterwards, for runners that write a
// screenshot into it.
class ShotRun : public ::testing::Test {
protected:
    ShotRun();
    ~ShotRun() override;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Runs `program` headless with `arguments` and "--screenshot" into the file `name`; the run
    // must end cleanly with no "[Error]" logged. Its output stays in `output_`.
    ImageData TakeShot(const std::string& program, std::vector<std::string> arguments, const std::string& name,
                       const std::vector<std::string>& environment = {});

    std::string output_;

private:
    std::filesystem::path folder_;
};

} // namespace engine::testing
