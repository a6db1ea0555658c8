/*
 * Fills the current scene with textured quads seen by an orthographic camera, working from the top
 * of the board down. For each picture, Build or Frames asks for a material, Describe writes the
 * sticker's values into it, and Put hangs it on a square made by Quad. A running y carries the
 * position from one band to the next, so a change to a band's height must also reach the total
 * that centres the board.
 */
#include "tests/stickers/StickerSheetScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/look/StickerMaterials.h"
#include "content/scene/DatabaseFiles.h"
#include "content/templates/ContentTemplates.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/core/DataAssetLoaders.h"
#include "game/phases/sticker/Sticker.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr Color kBoard{0.97f, 0.93f, 1.0f, 1};
constexpr float kStep = 1.05f;
// Smaller than kStep, which leaves a gap of 0.1 between neighbouring squares.
constexpr float kSide = 0.95f;

engine::AssetSystem& Assets() { return engine::Scene::Current().System<engine::AssetSystem>(); }

// A square facing the camera showing the part `uv` of its picture.
std::shared_ptr<engine::Mesh> Quad(float side, engine::Rect uv) {
    auto mesh = std::make_shared<engine::Mesh>("sticker board quad");
    const float h = side / 2;
    // Bottom left, top left, top right, bottom right: the UVs below keep the same order, and the
    // two triangles share the diagonal from corner 0 to corner 2.
    mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    // The camera stands at negative z, so the normals point that way.
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    mesh->SetColors(std::vector<Color>(4, Color::white()));
    const float x0 = uv.x, y0 = uv.y, x1 = uv.x + uv.width, y1 = uv.y + uv.height;
    mesh->SetUVs(0, std::vector<Vector2>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

void Put(const std::shared_ptr<engine::Material>& material, Vector3 at, float side, engine::Rect uv = {0, 0, 1, 1}) {
    engine::GameObject& quad = engine::GameObject::Create("sticker");
    quad.transform().SetPosition(at);
    quad.AddComponent<engine::MeshFilter>().SetSharedMesh(Quad(side, uv));
    quad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// The values the sticker code gives a material, from the sticker's description.
void Describe(engine::Material& material, const StickerInfo& info, const std::shared_ptr<engine::Texture>& picture,
              const char* pictureName) {
    material.SetTexture(pictureName, picture);
    material.SetFloat(Sticker::kColumnsX, info.flipBookScale.x);
    material.SetFloat(Sticker::kRowsY, info.flipBookScale.y);
    material.SetFloat(Sticker::kSpeed, info.flipSpeed);
    material.SetFloat(Sticker::kTextureScale, info.textureScale);
    // Only a flip-book has a glitter map loaded, and the load is waited for so that the map is
    // there to set; a plain sticker passes null.
    material.SetTexture(Sticker::kSDFMap,
                        info.isFlipBook ? Assets().LoadAsync<engine::Texture2D>(info.glitterMap).WaitForCompletion() : nullptr);
    material.SetVector(Sticker::kGlitteryOutlineSettings, Vector4(info.glitteryOutline, 0));
    material.SetVector(Sticker::kOuterOutlineSettings, Vector4(info.outerOutline, 0));
    material.SetVector(Sticker::kInnerOutlineSettings, Vector4(info.innerOutline, 0));
    material.SetColor(Sticker::kInnerOutlineColor, info.innerOutlineColor);
}

// Waits for the sprite and takes its texture; a sprite that doesn't load gives null, which
// Describe hands on to the material.
std::shared_ptr<engine::Texture> Picture(const StickerInfo& info) {
    auto sprite = Assets().LoadAsync<engine::Sprite>(info.sprite).WaitForCompletion();
    return sprite ? sprite->texture() : nullptr;
}

// The flip-book's frames side by side, each the preview shader over one cell of the sheet.
void Frames(const StickerInfo& epic, float top) {
    auto sheet = Picture(epic);
    const int columns = static_cast<int>(epic.flipBookScale.x), rows = static_cast<int>(epic.flipBookScale.y);
    // Eight frames take the width of seven stickers: the side shrinks to 0.95 * 7 / 8 = 0.83 and
    // the step to 1.05 * 7 / 8 = 0.92.
    const float side = kSide * StickerSheetScene::kColumns / StickerSheetScene::kFrameColumns;
    const float step = kStep * StickerSheetScene::kColumns / StickerSheetScene::kFrameColumns;
    for (int frame = 0; frame < columns * rows; ++frame) {
        auto material = StickerMaterials::Preview();
        StickerInfo single = epic;
        // The quad's UVs already pick out one cell, so the material is told of a one by one sheet.
        // isFlipBook stays set in the copy, and Describe still loads the glitter map.
        single.flipBookScale = {1, 1};
        // The outline is measured over the whole sheet here: a cell's share of it.
        single.outerOutline = epic.outerOutline / static_cast<float>(columns);
        single.glitteryOutline = {};
        Describe(*material, single, sheet, Sticker::kMainTex);
        const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
        // Frames count from the top left while v grows upwards. On a 4 by 4 sheet, frame 5 is in
        // column 1 of row 1 and gets x = 0.25 and y = 1 - 2 * 0.25 = 0.5.
        const engine::Rect cell{static_cast<float>(frame % columns) * w, 1 - static_cast<float>(frame / columns + 1) * h, w, h};
        const int column = frame % StickerSheetScene::kFrameColumns, row = frame / StickerSheetScene::kFrameColumns;
        const float left = -step * (StickerSheetScene::kFrameColumns - 1) / 2;
        Put(material, {left + static_cast<float>(column) * step, top - static_cast<float>(row) * step, 0}, side, cell);
    }
}

} // namespace

bool StickerSheetScene::Build() {
    // The database names the levels' templates too.
    ContentTemplates::Register();
    DataAssetLoaders::Register();
    auto collection = DatabaseFiles::Load();
    if (!collection || !collection->stickerSetsDatabase || collection->stickerSetsDatabase->Datas().empty()) {
        engine::Log::Error("Sticker sheet: no sticker sets");
        return false;
    }
    const auto& sets = collection->stickerSetsDatabase->Datas();

    engine::GameObject& eye = engine::GameObject::Create("camera");
    eye.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor(kBoard);
    // Seven stickers across the portrait screen's width.
    const float halfWidth = kStep * kColumns / 2 + 0.1f;
    // The size is half the view's height, so the half width of 1.05 * 7 / 2 + 0.1 = 3.775 is
    // scaled by the portrait ratio to about 6.71.
    camera.SetOrthographicSize(halfWidth * 960.0f / 540.0f);

    const float left = -kStep * (kColumns - 1) / 2;
    // The rows of sets, two of frames and the tray's, centred on the board.
    const float frameStep = kStep * kColumns / kFrameColumns;
    // The two frame rows are counted even when the first set has no flip-book, and they hold
    // sixteen frames at most.
    const float height = static_cast<float>(sets.size()) * kStep + 2 * frameStep + kSide * 1.3f + 0.25f;
    // y is the centre of a row, so the first lies half a step below the top edge: six sets give a
    // height of 9.62 and a start at 4.29.
    float y = height / 2 - kStep / 2;
    for (const auto& set : sets) {
        for (size_t i = 0; i < set->stickerInfos.size() && i < static_cast<size_t>(kColumns); ++i) {
            auto material = StickerMaterials::Preview();
            Describe(*material, set->stickerInfos[i], Picture(set->stickerInfos[i]), Sticker::kMainTex);
            Put(material, {left + static_cast<float>(i) * kStep, y, 0}, kSide);
        }
        y -= kStep;
    }

    const auto& first = sets.front()->stickerInfos;
    const StickerInfo* epic = nullptr;
    // There is no break, so the last flip-book of the set is the one taken. The pointer reaches
    // into the collection, which stays in scope until Build returns.
    for (const StickerInfo& info : first)
        if (info.isFlipBook) epic = &info;
    if (epic) {
        Frames(*epic, y - 0.1f);
        y -= kStep * 2 + 0.1f;
    }

    // The tray image of a plain and of the epic sticker, at rest and gripped.
    const StickerInfo* tray[] = {&first.front(), epic ? epic : &first.back()};
    float x = left + kStep * 0.5f;
    for (const StickerInfo* info : tray)
        for (bool picked : {false, true}) {
            auto material = StickerMaterials::TrayImage(picked, info->isFlipBook);
            Describe(*material, *info, Picture(*info), Sticker::kMainTex);
            Put(material, {x, y - 0.15f, 0}, kSide * 1.3f);
            x += kStep * 1.5f;
        }
    return true;
}
