/*
 * Flattens the graphics' meshes into one vertex and one index array in call order, opening a new
 * command only when texture, material or clip differs from the previous graphic's.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

bool SameState(const UiDrawCommand& command, const Texture* texture, const Material* material, const Rect* clip) {
    if (command.texture.get() != texture || command.material != material || command.clipped != (clip != nullptr))
        return false;
    return !clip || command.clipRect == *clip;
}

} // namespace

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiDrawList::Append(const UiMesh& mesh, const Matrix4x4& toScreen, Color multiply, std::shared_ptr<Texture> texture,
                        const Material* material, const Rect* clip) {
    if (mesh.empty()) return;
    auto base = static_cast<uint32_t>(vertices_.size());
    for (const UiVertex& vertex : mesh.vertices()) {
        Vector3 at = toScreen.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0});
        vertices_.push_back({{at.x, at.y}, vertex.uv, vertex.color * multiply});
    }
    auto first = static_cast<uint32_t>(indices_.size());
    // A mesh counts its vertices from 0, so its indices shift by what the list already held: after
    // 4 vertices, index 2 becomes 6.
    for (uint32_t index : mesh.indices()) indices_.push_back(base + index);
    auto count = static_cast<uint32_t>(mesh.indices().size());
    // Only the last command can grow, because draw order must hold: textures A, B, A make three
    // commands, while A, A, B make two.
    if (!commands_.empty() && SameState(commands_.back(), texture.get(), material, clip)) {
        commands_.back().indexCount += count;
        return;
    }
    UiDrawCommand command;
    command.texture = std::move(texture);
    command.material = material;
    command.clipped = clip != nullptr;
    if (clip) command.clipRect = *clip;
    command.firstIndex = first;
    command.indexCount = count;
    commands_.push_back(command);
}

} // namespace engine
