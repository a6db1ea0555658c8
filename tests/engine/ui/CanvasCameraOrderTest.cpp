/*
 * Checks the order in which cameras and canvases reach the render backend. The fixture gives each
 * of two cameras one quad to see and puts a panel on the canvas; a test then sets up the canvas
 * and steps the world, and the backend's recorded draws are read back as mesh names. Since the
 * whole list of names is compared, a draw that is missing, repeated or out of turn fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/UiOverlayRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using engine::uitest::UiTestScene;

namespace {

constexpr int kToyLayer = 8;

// A room seen by a back camera and a toy seen only by a front camera of a higher depth, as the
// finish draws its toy over the finish screen.
class CanvasCameraOrderTest : public ::testing::Test {
protected:
    // Each quad's layer is in just one camera's mask, so a quad's name in the drawn list also
    // tells which camera drew it.
    CanvasCameraOrderTest() {
        back = &AddCamera("BackCamera", 0, 1u << 0);
        front = &AddCamera("FrontCamera", 1, 1u << kToyLayer);
        AddQuad("Room", 0);
        AddQuad("Toy", kToyLayer);
        ui.ImageElement("Panel", {}, {400, 400});
    }

    static Camera& AddCamera(const char* name, float depth, uint32_t mask) {
        GameObject& eye = GameObject::Create(name);
        eye.transform().SetPosition({0, 0, -5});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    }

    static void AddQuad(const char* name, int layer) {
        // The mesh takes the object's name because Drawn identifies draws by mesh name, not by
        // object.
        auto quad = std::make_shared<Mesh>(name);
        quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        quad->SetTriangles({0, 1, 2, 2, 3, 0});
        GameObject& prop = GameObject::Create(name);
        prop.SetLayer(layer);
        prop.AddComponent<MeshFilter>().SetSharedMesh(quad);
        prop.AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterials::Sprite());
    }

    // The meshes drawn in the last frame, in order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (const auto& draw : backend.draws()) names.push_back(draw.command.mesh->name());
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the backend is installed before
    // the scene exists and outlives it.
    NullRenderBackend backend{true};
    ScopedRenderBackend installed{backend};
    UiTestScene ui;
    Camera* back = nullptr;
    Camera* front = nullptr;
};

TEST_F(CanvasCameraOrderTest, ACameraCanvasIsDrawnInItsCamerasTurnAndLaterCamerasDrawOverIt) {
    enum class Named { Back, Front };
    struct Case {
        const char* what;
        Canvas::RenderMode mode;
        Named camera;
        // False switches off the back camera's object; Room then drops out too, as no other camera
        // sees layer 0.
        bool backDraws;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"camera mode, back camera", Canvas::RenderMode::ScreenSpaceCamera, Named::Back, true, {"Room", "UI canvas", "Toy"}},
        {"camera mode, front camera", Canvas::RenderMode::ScreenSpaceCamera, Named::Front, true, {"Room", "Toy", "UI canvas"}},
        {"overlay ignores its camera", Canvas::RenderMode::ScreenSpaceOverlay, Named::Back, true, {"Room", "Toy", "UI canvas"}},
        {"its camera off: over everything", Canvas::RenderMode::ScreenSpaceCamera, Named::Back, false, {"Toy", "UI canvas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene, so each sets mode, camera and activity again and nothing
        // carries over.
        ui.canvas().SetRenderMode(c.mode);
        ui.canvas().SetWorldCamera(c.camera == Named::Back ? back : front);
        back->gameObject().SetActive(c.backDraws);
        // Two frames: a canvas drawn once in a frame is drawn again in the next.
        for (int frame = 0; frame < 2; ++frame) {
            ui.world.Step();
            EXPECT_EQ(Drawn(), c.drawn) << "frame " << frame;
        }
    }
}

TEST_F(CanvasCameraOrderTest, OverlayCanvasesStayOverACameraCanvasWhateverTheirSortingOrder) {
    ui.canvas().SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    ui.canvas().SetWorldCamera(back);
    ui.canvas().SetSortingOrder(5);
    GameObject& top = GameObject::Create("TopCanvas");
    // The render mode stays at its default here. Both canvases draw under the same mesh name, so
    // only position tells them apart: the one before Toy belongs to the back camera's turn, and
    // the last is this one, although -5 sorts below 5.
    top.AddComponent<Canvas>().SetSortingOrder(-5);
    GameObject& label = GameObject::Create("Badge");
    label.transform().SetParent(&top.transform(), false);
    label.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    label.AddComponent<Image>();
    ui.world.Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Room", "UI canvas", "Toy", "UI canvas"}));
}

} // namespace
