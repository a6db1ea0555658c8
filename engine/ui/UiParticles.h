#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// Draws the ParticleSystem on its own object as part of the canvas: in the canvas's draw order,
// under its groups' alpha and masks, instead of through the cameras (which it tells to leave the
// system alone). Simulated in local space, positions, speeds and sizes are the element's units
// (canvas units); in world space they are screen pixels. The system goes on simulating in the
// render step, so the canvas shows the particles as they stood at the end of the frame before.
// Particles never take touches.
class UiParticles final : public Graphic {
public:
    UiParticles();

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    // The system's "_MainTex", else white.
    std::shared_ptr<Texture> mainTexture() const override;

    // Asked by the UI system once a frame: whether the canvas must be built again, because
    // there are particles now or there were at the last asking (they must go).
    bool TakeRedraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSystem* System() const;

    bool hadParticles_ = false;
};

} // namespace engine
