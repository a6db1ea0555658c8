#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/GraphicsDevice.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageData.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/World.h"

namespace engine::testing {

// Drawing for real, offscreen on the machine's OpenGL (llvmpipe without a GPU): one device for
// the suite, and a world with a square render target of its own for each test. Tests are
// skipped where no OpenGL 3.3 context opens; a fixture's own SetUp returns when IsSkipped().
class OffscreenGlFixture : public ::testing::Test {
protected:
    OffscreenGlFixture(int targetSize, std::string targetName);

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override { world.reset(); }

    // A camera at `position`, looking along +z into the target.
    Camera& AddCamera(Vector3 position, Color background);
    // The same, orthographic over x and y from -1 to 1.
    Camera& AddOrthographicCamera(Vector3 position, Color background);
    // A frame, then the target's pixels (rows bottom-up, as GL reads them).
    ImageData Frame();
    // A square from (x0, y0) to (x1, y1) facing the camera.
    static std::shared_ptr<Mesh> Square(float x0, float y0, float x1, float y1);

    std::unique_ptr<World> world;
    std::shared_ptr<RenderTexture> target;

private:
    static inline GraphicsDevice* device_ = nullptr;
    static inline std::string openError_;
    int targetSize_;
    std::string targetName_;
};

} // namespace engine::testing
