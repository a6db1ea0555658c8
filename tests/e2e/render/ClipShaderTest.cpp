/*
 * Renders two coloured squares through the clip material and reads the middle row of pixels to see
 * which one survives in each column. The fixture builds the scene once per test and keeps both
 * materials, so a test sets the clip edge and sign on them and then calls Row to draw and classify
 * a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/look/ClipMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/e2e/render/OffscreenGlFixture.h"
#include "tests/support/ShotRun.h"

namespace engine {
namespace {

constexpr int kSize = 32;
constexpr Color kBackground{0, 0, 0, 1};

// Two rooms, one behind the other, filling an orthographic view over x from -1 to 1.
class ClipShaderTest : public engine::testing::OffscreenGlFixture {
protected:
    ClipShaderTest() : OffscreenGlFixture(kSize, "clip target") {}

    void SetUp() override {
        OffscreenGlFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // scene would be built without a usable fixture.
        if (IsSkipped()) return;
        AddOrthographicCamera({0, 0, -5}, kBackground);
        front = Room("front", Color(1, 0.2f, 0.2f, 1), 0);
        back = Room("back", Color(0.2f, 0.2f, 1, 1), 1);
    }

    // Returns the same material it gives the renderer, which lets a test change the clip values
    // after the scene is built.
    static std::shared_ptr<Material> Room(const char* name, Color colour, float z) {
        auto mesh = Square(-1, -1, 1, 1);
        mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
        auto material = ClipMaterial::Create(name, colour);
        GameObject& room = GameObject::Create(name);
        room.transform().SetPosition({0, 0, z});
        room.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        room.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return material;
    }

    // 'f' where the front room shows, 'b' the back one, '.' neither, for each column of the middle row.
    std::string Row() {
        ImageData image = Frame();
        std::string row;
        for (int x = 0; x < kSize; ++x) {
            Color pixel = engine::testing::PixelAt(image, x, kSize / 2);
            // The 0.05 margin keeps the black background, whose channels are equal, from counting
            // as either room.
            row += pixel.r > pixel.b + 0.05f ? 'f' : pixel.b > pixel.r + 0.05f ? 'b' : '.';
        }
        return row;
    }

    std::shared_ptr<Material> front, back;
};

// The edge at x = 0.25 falls between columns 19 and 20.
TEST_F(ClipShaderTest, TwoRoomsOfOppositeSignsShareTheScreenAtTheEdge) {
    struct Case {
        float frontSign;
        std::string row;
    };
    // The view's 2 units span 32 columns, so x = 0.25 lies at (0.25 + 1) / 2 * 32 = 20: columns 0
    // to 19 are left of the edge and the other 12 right of it. Sign 1 keeps a room's left part and
    // -1 its right.
    for (Case c : {Case{1, std::string(20, 'f') + std::string(12, 'b')}, Case{-1, std::string(20, 'b') + std::string(12, 'f')}}) {
        SCOPED_TRACE(c.frontSign);
        for (const auto& material : {front, back}) material->SetVector("_ClipPosition", Vector4(0.25f, 0, 0, 0));
        front->SetFloat("_InverseClip", c.frontSign);
        back->SetFloat("_InverseClip", -c.frontSign);
        EXPECT_EQ(Row(), c.row);
    }
}

TEST_F(ClipShaderTest, AnEdgePastTheRoomShowsItWhole) {
    // An edge at -3 is left of the whole view, so sign -1 keeps all of the front room and sign 1
    // leaves nothing of the back one.
    front->SetVector("_ClipPosition", Vector4(-3, 0, 0, 0));
    front->SetFloat("_InverseClip", -1);
    back->SetVector("_ClipPosition", Vector4(-3, 0, 0, 0));
    back->SetFloat("_InverseClip", 1);
    EXPECT_EQ(Row(), std::string(kSize, 'f'));
}

} // namespace
} // namespace engine
