/*
 * Fills and uploads the reusable arrays of a mesh that changes often.
 */
#include "engine/render/DynamicMeshBuffers.h"

#include "engine/render/Mesh.h"

namespace engine {

void DynamicMeshBuffers::ResizeVertices(size_t count) {
    vertices.resize(count);
    colors.resize(count);
    uvs.resize(count);
}

// ResizeVertices leaves `indices` alone, so it must already hold (quad + 1) * 6 entries: quad 2
// writes 12 to 17.
void DynamicMeshBuffers::SetQuad(size_t quad, int a, int b, int c, int d) {
    int* index = &indices[quad * 6];
    index[0] = a;
    index[1] = b;
    index[2] = c;
    index[3] = a;
    index[4] = c;
    index[5] = d;
}

void DynamicMeshBuffers::UploadTo(Mesh& mesh) const {
    mesh.SetVertices(vertices, false);
    mesh.SetColors(colors);
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(indices, 0, false);
}

} // namespace engine
