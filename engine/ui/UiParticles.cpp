/*
 * Draws the particles of the ParticleSystem on the same object as quads in a canvas. While enabled
 * it is registered with the UI system; TakeRedraw tells whether the particles need drawing again,
 * and Populate turns them into a mesh in local space, textured by mainTexture.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiParticles::UiParticles() { SetRaycastTarget(false); }

ParticleSystem* UiParticles::System() const { return GetComponent<ParticleSystem>(); }

void UiParticles::OnEnable() {
    Graphic::OnEnable();
    // The system would otherwise also draw its particles itself, outside the canvas.
    if (ParticleSystem* system = System()) system->SetForceRenderingOff(true);
    gameObject().scene().System<UiSystem>().AddParticles(*this);
}

void UiParticles::OnDisable() {
    Graphic::OnDisable();
    if (auto* system = gameObject().scene().FindSystem<UiSystem>()) system->RemoveParticles(*this);
    hadParticles_ = false;
}

// Also true once after the last particle dies, so that its quad gets cleared: counts of 3, 0, 0
// give true, true, false. Each call updates the remembered state, so a second call in a frame can
// answer differently.
bool UiParticles::TakeRedraw() {
    const ParticleSystem* system = System();
    bool hasParticles = system && system->particleCount() > 0;
    bool redraw = hasParticles || hadParticles_;
    hadParticles_ = hasParticles;
    return redraw;
}

std::shared_ptr<Texture> UiParticles::mainTexture() const {
    const ParticleSystem* system = System();
    std::shared_ptr<Material> material = system ? system->sharedMaterial() : nullptr;
    std::shared_ptr<Texture> texture = material ? material->GetTexture("_MainTex") : nullptr;
    // White leaves the particle's colour as it is when there is no material or texture.
    return texture ? texture : Texture2D::white();
}

void UiParticles::Populate(UiMesh& mesh, float) {
    mesh.Clear();
    ParticleSystem* system = System();
    if (!system) return;
    bool world = system->main().simulationSpace == ParticleSystemSimulationSpace::World;
    const auto& lifetimeColor = system->colorOverLifetime();
    const auto& lifetimeSize = system->sizeOverLifetime();
    for (const ParticleSystem::Particle& p : system->particles()) {
        float age = p.age / p.lifetime;
        // Half the side, since corners are measured from the centre: size 10 with a curve value of
        // 0.5 gives 2.5.
        float half = p.size * 0.5f * (lifetimeSize.enabled ? lifetimeSize.size.Evaluate(age) : 1.0f);
        Color tone = lifetimeColor.enabled ? p.color * Color::Lerp(lifetimeColor.start, lifetimeColor.end, age) : p.color;
        tone = tone * color();
        // The mesh is in local space, so world-space particles are brought back through the
        // transform; local ones already fit.
        Vector3 at = world ? transform().InverseTransformPoint(p.position) : p.position;
        float radians = p.rotation * Mathf::Deg2Rad;
        Vector2 r = Vector2(std::cos(radians), std::sin(radians)) * half;
        // A quarter turn of r, giving the quad's other half-axis. Unrotated with half = 2, r is
        // (2, 0) and u is (0, 2), so the corners lie 2 units either side of the centre.
        Vector2 u(-r.y, r.x);
        Vector2 centre(at.x, at.y);
        uint32_t a = mesh.AddVertex(centre - r - u, {0, 0}, tone);
        uint32_t b = mesh.AddVertex(centre - r + u, {0, 1}, tone);
        uint32_t c = mesh.AddVertex(centre + r + u, {1, 1}, tone);
        uint32_t d = mesh.AddVertex(centre + r - u, {1, 0}, tone);
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, d, a);
    }
}

} // namespace engine
