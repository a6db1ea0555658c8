/*
 * Builds a rectangle from four vertices and two triangles sharing the bottom-left to top-right
 * diagonal: in an empty mesh, indices 0, 1, 2 and 2, 3, 0.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::AddQuad(const Rect& position, const Rect& uv, Color color) {
    uint32_t first = AddVertex(position.min(), uv.min(), color);
    AddVertex({position.xMin(), position.yMax()}, {uv.xMin(), uv.yMax()}, color);
    AddVertex(position.max(), uv.max(), color);
    AddVertex({position.xMax(), position.yMin()}, {uv.xMax(), uv.yMin()}, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace engine
