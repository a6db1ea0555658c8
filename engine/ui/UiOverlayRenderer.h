#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Shader;
class UiDrawList;

// Draws the canvases' draw lists on the screen over what the render system's cameras drew (a
// canvas in camera mode right after its camera, if that camera drew, so later cameras draw over it):
// textured, vertex-coloured and alpha-blended in screen pixels, each command clipped to its
// rectangle by the "UI/Default" shader (it discards what falls outside). Each canvas keeps a
// mesh with one sub-mesh per command, rebuilt only when the UI system rebuilt the lists.
// Nothing is done while the render backend asks for no frames (headless runs).
class UiOverlayRenderer final : public EngineSystem {
public:
    ~UiOverlayRenderer() override;
    // Before the render system (1000), so that it draws the canvases in the same frame.
    int order() const override { return 990; }
    void Render() override;

    // The shader graphics draw with unless they have a material of their own; it reads
    // _MainTex and _ClipRect (x0, y0, x1, y1 in screen pixels).
    static const std::shared_ptr<Shader>& DefaultShader();
    static const std::shared_ptr<Material>& DefaultMaterial();

private:
    struct CanvasDraw {
        Mesh mesh{"UI canvas"};
        // Each command's copy of its material, and the serial of the material it copies: an
        // address could be a new material's where a freed one lived.
        std::vector<std::shared_ptr<Material>> materials;
        std::vector<uint64_t> sourceSerials;
        uint64_t builtAt = 0;
        // Drawn this frame.
        bool used = false;
    };

    // The canvases drawn in a camera's turn, or, with null, every canvas not drawn yet.
    void DrawCanvases(const Camera* turn);
    void Rebuild(const UiDrawList& list, CanvasDraw& draw);
    void Draw(const UiDrawList& list, CanvasDraw& draw);

    std::unordered_map<const Canvas*, CanvasDraw> draws_;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<int> indices_;
};

} // namespace engine
