#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class Mesh;
class RenderSystem;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Something the cameras draw: geometry with one material per sub-mesh. Registered with the
// scene's RenderSystem while active and enabled.
class Renderer : public Component {
public:
    ~Renderer() override;

    // The first material, shared with whoever else uses it; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material, made on first use; later reads of
    // sharedMaterial() see it too. Null when there is no material.
    std::shared_ptr<Material> material();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
    // Among transparent draws of one queue, higher orders draw later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Whether a camera drew it in the last rendered frame.
    bool isVisible() const { return visible_; }
    // Still simulated, never drawn by a camera: something else draws it (a canvas).
    bool forceRenderingOff() const { return forceRenderingOff_; }
    void SetForceRenderingOff(bool off) { forceRenderingOff_ = off; }

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;

    // What to draw for one camera: a mesh and its local-to-world matrix.
    struct Geometry {
        const Mesh* mesh = nullptr;
        Matrix4x4 localToWorld;
    };
    // Builds camera-facing geometry where the renderer has any; false draws nothing.
    virtual bool PrepareGeometry(const Camera& camera, Geometry& out) = 0;

protected:
    Renderer() = default;
    // Once a frame, headless too, for renderers that move on their own (particles, trails).
    virtual void Simulate(float deltaTime) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownsMaterial_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    bool visible_ = false;
    bool forceRenderingOff_ = false;
    RenderSystem* system_ = nullptr;
    int systemIndex_ = -1;
};

} // namespace engine
