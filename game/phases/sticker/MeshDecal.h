#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/DecalClipper.h"
#include "engine/render/DecalTriangle.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

// Cuts a decal out of another object's mesh: the triangles inside this object's box (-1 to 1 on
// each axis), clipped to it, facing its -z side, mapped by their box x and y onto the texture and
// pushed `offset` out along their normals, drawn with this object's own filter and renderer.
class MeshDecal : public engine::Behaviour {
public:
    using Vertex = engine::DecalVertex;
    using Triangle = engine::DecalTriangle;

    // The source; none takes this object's parent.
    engine::Ref<engine::Transform> targetMesh;
    std::shared_ptr<engine::Material> m_Material;
    float offset = 0.01f;
    bool removeBackfaces = true;
    // Keep the computed lists, and rebuild the mesh from them when enabled instead of cutting again.
    bool serialized = true;
    // The source's streams, then the result's. A builder may hand in kept lists as authored data.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector2> originalUVs;
    std::vector<int> triangles;

    void Recalculate();

    engine::Transform* sourceTransform() const;
    // A skinned source gives its rest pose.
    std::shared_ptr<engine::Mesh> sourceMesh() const;
    engine::MeshFilter& meshFilter();
    engine::MeshRenderer& meshRenderer();
    std::shared_ptr<engine::Mesh> mesh();
    void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    const std::shared_ptr<engine::Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<engine::Material> material);

protected:
    void OnEnable() override;

private:
    void RefreshMesh();
    void ReadSource(const engine::Mesh& source);
    void KeepResult();

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    // Runtime only: a fresh copy of this component always rebuilds its mesh once.
    bool meshIsRefreshed = false;
    engine::DecalClipper clipper;
    std::vector<Triangle> result;
};
