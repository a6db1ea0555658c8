/*
 * Cuts a decal from a source mesh and uploads it to this object's own filter. Recalculate copies
 * the source streams into the member lists, runs the clipper over them, and then KeepResult
 * overwrites the same lists with the cut triangles. RefreshMesh uploads those lists and either
 * keeps them for the next enable or empties them. The order matters, because the lists hold source
 * data before the cut and decal data after it.
 */
#include "game/phases/sticker/MeshDecal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

// Kept lists are uploaded as they stand, so they must already include the texture mapping and the
// push along the normals.
void MeshDecal::OnEnable() {
    // Lists are kept when authored or computed; with none kept there is nothing to rebuild from.
    if (!serialized || vertices.empty()) Recalculate();
    else if (!meshIsRefreshed) RefreshMesh();
}

engine::Transform* MeshDecal::sourceTransform() const {
    if (targetMesh) return targetMesh.get();
    return transform().parent();
}

std::shared_ptr<engine::Mesh> MeshDecal::sourceMesh() const {
    engine::Transform* source = sourceTransform();
    if (!source) return nullptr;
    // A filter wins over a skinned renderer, even when the filter's mesh is null.
    if (auto* filter = source->gameObject().GetComponent<engine::MeshFilter>()) return filter->sharedMesh();
    if (auto* skinned = source->gameObject().GetComponent<engine::SkinnedMeshRenderer>()) return skinned->sharedMesh();
    return nullptr;
}

void MeshDecal::Recalculate() {
    std::shared_ptr<engine::Mesh> source = sourceMesh();
    // Leaving before ReadSource keeps the existing lists and mesh when there is no source.
    if (!source) return;
    ReadSource(*source);

    const engine::Transform& from = *sourceTransform();
    // Read from right to left: source space to world, then world to the decal's box. Directions
    // use the rotations alone, so position and scale do not affect them.
    engine::Matrix4x4 pointToDecal = transform().worldToLocalMatrix() * from.localToWorldMatrix();
    engine::Quaternion directionToDecal = engine::Quaternion::Inverse(transform().rotation()) * from.rotation();
    result.clear();
    clipper.Cut(vertices, normals, tangents, originalUVs, triangles, pointToDecal, directionToDecal, removeBackfaces,
                result);
    KeepResult();
    RefreshMesh();
}

void MeshDecal::ReadSource(const engine::Mesh& source) {
    vertices = source.vertices();
    normals = source.normals();
    tangents = source.tangents();
    source.GetUVs(0, originalUVs);
    triangles.clear();
    for (int subMesh = 0; subMesh < source.subMeshCount(); ++subMesh) {
        const std::vector<int>& indices = source.triangles(subMesh);
        // Submeshes join into one list without shifting indices, because they all index the same
        // vertex streams.
        triangles.insert(triangles.end(), indices.begin(), indices.end());
    }
}

void MeshDecal::KeepResult() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    originalUVs.clear();
    triangles.clear();
    for (const Triangle& triangle : result)
        for (const Vertex* corner : {&triangle.A, &triangle.B, &triangle.C}) {
            // Corners are not shared between triangles, so the indices simply count up: two
            // triangles give six vertices and indices 0 to 5.
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(corner->position);
            normals.push_back(corner->normal);
            tangents.push_back(corner->tangent);
            originalUVs.push_back(corner->uv);
        }
    // The box's face maps onto the whole texture, taken before the push along the normals.
    uvs.clear();
    // Box x of -1 becomes u 0, 0 becomes 0.5 and 1 becomes 1; y maps to v in the same way.
    for (engine::Vector3 position : vertices) uvs.push_back({position.x * 0.5f + 0.5f, position.y * 0.5f + 0.5f});
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = vertices[i] + normals[i] * offset;
}

void MeshDecal::RefreshMesh() {
    if (vertices.empty() || triangles.empty()) {
        // An empty cut turns off the renderer and leaves meshIsRefreshed alone; the next enable
        // finds no vertices and cuts again.
        meshRenderer().SetEnabled(false);
        return;
    }
    meshRenderer().SetEnabled(true);
    std::shared_ptr<engine::Mesh> source = sourceMesh();
    std::string name = (source ? source->name() : std::string()) + "_" + gameObject().name();
    std::shared_ptr<engine::Mesh> current = mesh();
    // The mesh is reused only when its name matches source and object, as in "Body_Eye". An object
    // with another name gets a new mesh instead of overwriting the one it finds in its filter.
    if (!current || current->name() != name) {
        current = std::make_shared<engine::Mesh>(name);
        SetMesh(current);
    }
    // Cleared first, so that old triangles never point past a shorter new vertex list.
    current->Clear();
    current->SetVertices(vertices);
    current->SetNormals(normals);
    current->SetTangents(tangents);
    current->SetTriangles(triangles);
    current->SetUVs(0, uvs);
    current->SetUVs(1, originalUVs);
    meshRenderer().SetSharedMaterial(m_Material);

    if (serialized) {
        meshIsRefreshed = true;
        return;
    }
    // Without kept lists the uploaded mesh holds the result, and OnEnable cuts again each time.
    vertices.clear();
    normals.clear();
    tangents.clear();
    originalUVs.clear();
    triangles.clear();
    meshIsRefreshed = false;
}

engine::MeshFilter& MeshDecal::meshFilter() {
    if (!_meshFilter) {
        auto* filter = GetComponent<engine::MeshFilter>();
        _meshFilter = filter ? filter : &gameObject().AddComponent<engine::MeshFilter>();
    }
    return *_meshFilter;
}

engine::MeshRenderer& MeshDecal::meshRenderer() {
    if (!_meshRenderer) {
        // Makes sure the filter exists too, since the renderer draws the mesh that the filter
        // holds.
        meshFilter();
        auto* renderer = GetComponent<engine::MeshRenderer>();
        _meshRenderer = renderer ? renderer : &gameObject().AddComponent<engine::MeshRenderer>();
    }
    return *_meshRenderer;
}

std::shared_ptr<engine::Mesh> MeshDecal::mesh() { return meshFilter().sharedMesh(); }

void MeshDecal::SetMesh(std::shared_ptr<engine::Mesh> mesh) { meshFilter().SetSharedMesh(std::move(mesh)); }

void MeshDecal::SetMaterial(std::shared_ptr<engine::Material> material) {
    m_Material = std::move(material);
    meshRenderer().SetSharedMaterial(m_Material);
}
