/*
 * Opens one offscreen graphics device for a test suite and gives each test a fresh world and
 * render target. Cameras made here draw into that target, and Frame steps the world before reading
 * the target back. The device is static, so it outlasts the single tests.
 */
#include "tests/e2e/render/OffscreenGlFixture.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/GlRenderBackend.h"

namespace engine::testing {

OffscreenGlFixture::OffscreenGlFixture(int targetSize, std::string targetName)
    : targetSize_(targetSize), targetName_(std::move(targetName)) {}

void OffscreenGlFixture::SetUpTestSuite() {
    WindowOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 64;
    options.multisamples = 0;
    // The static raw pointer takes ownership here and TearDownTestSuite deletes it. If opening
    // fails it is null, and SetUp skips with the stored error.
    device_ = GraphicsDevice::Open(options, openError_).release();
}

void OffscreenGlFixture::TearDownTestSuite() {
    delete device_;
    device_ = nullptr;
}

void OffscreenGlFixture::SetUp() {
    if (!device_) GTEST_SKIP() << "no OpenGL 3.3 offscreen: " << openError_;
    world = std::make_unique<World>();
    target = std::make_shared<RenderTexture>(targetSize_, targetSize_, 24, true, targetName_);
}

Camera& OffscreenGlFixture::AddCamera(Vector3 position, Color background) {
    GameObject& eye = GameObject::Create("camera");
    eye.transform().SetPosition(position);
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor(background);
    return camera;
}

Camera& OffscreenGlFixture::AddOrthographicCamera(Vector3 position, Color background) {
    Camera& camera = AddCamera(position, background);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1);
    return camera;
}

ImageData OffscreenGlFixture::Frame() {
    world->Step();
    GlRenderBackend& backend = device_->backend();
    // Reading follows the bound target, so the test's own is bound after the step and unbound
    // again afterwards.
    backend.SetRenderTarget(target.get());
    ImageData image;
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // an image.
    EXPECT_TRUE(backend.ReadPixels(image)) << image.error;
    backend.SetRenderTarget(nullptr);
    return image;
}

std::shared_ptr<Mesh> OffscreenGlFixture::Square(float x0, float y0, float x1, float y1) {
    auto mesh = std::make_shared<Mesh>("square");
    mesh->SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

} // namespace engine::testing
