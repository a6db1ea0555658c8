#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// Triangles a graphic makes of itself, in its own local space; reused from graphic to graphic.
class UiMesh {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    uint32_t AddVertex(Vector2 position, Vector2 uv, Color color) {
        vertices_.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices_.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Rect& position, const Rect& uv, Color color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
};

} // namespace engine
