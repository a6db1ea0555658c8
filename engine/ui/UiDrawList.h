#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Material;
class Texture;

// One draw of a range of a canvas's indices with one texture, material and clip.
struct UiDrawCommand {
    std::shared_ptr<Texture> texture;
    // Null draws with the default UI material.
    const Material* material = nullptr;
    // In screen pixels; only when `clipped`.
    Rect clipRect;
    bool clipped = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// What a canvas draws, in draw order: vertices in screen pixels (origin bottom left) with
// colours that already carry their groups' alpha, and commands over the indices. Consecutive
// graphics with the same texture, material and clip share a command. Commands hold their
// textures; material pointers stay valid until the graphics change, and the UI system
// rebuilds the list in each frame something did.
class UiDrawList {
public:
    void Clear();
    // Appends a graphic's local mesh placed on the screen by `toScreen`, every colour
    // multiplied by `multiply`.
    void Append(const UiMesh& mesh, const Matrix4x4& toScreen, Color multiply, std::shared_ptr<Texture> texture,
                const Material* material, const Rect* clip);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
};

} // namespace engine
