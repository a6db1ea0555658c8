/*
 * Simulates particles on the CPU and turns them into one mesh of camera-facing quads. Each frame
 * Simulate scales the time step, lets Advance cut it into cycle slices that emit, then ages and
 * moves the particles and refits the bounds. PrepareGeometry later rebuilds the mesh from the
 * particle list for the camera it is given. Two flags drive the life of a play: emitting_ ends
 * with the last cycle, while playing_ holds until the last particle has died, after which the stop
 * action may run. All random picks come from one seeded stream, so their order decides what a
 * fixed seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
// Caps the loop of emission steps when a frame is far longer than a cycle.
constexpr int kMaxCyclesPerFrame = 64;
// A cycle ends in the first frame whose clock reaches its end, though a float sum of frame
// times may fall short of it by a rounding.
constexpr float kCycleEndTolerance = 1e-5f;

// Seeds of their own, so that the game's random stream does not hang on how many effects
// were made or played, and effects built ahead change no throw of the game.
uint32_t NextAutoSeed() {
    // One generator serves all systems, so the automatic seed a system gets depends on how many
    // were handed out before.
    static RandomSource seeds(0x9A27C1E5u);
    return seeds.NextUInt();
}

} // namespace

ParticleSystem::ParticleSystem() : seed_(NextAutoSeed()) {
    SetSharedMaterial(DefaultMaterials::Particle());
    SetShadowCastingMode(ShadowCastingMode::Off);
    SetReceiveShadows(false);
    mesh_.MarkDynamic();
}

template <typename Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    gameObject().VisitComponentsInChildren<ParticleSystem>(false, [&](ParticleSystem* system) {
        // Returning false lets the walk go on to the next system; IsAlive returns true from its
        // visitor to end the walk early.
        visit(*system);
        return false;
    });
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    // Takes effect at the next Restart, as the running random stream is not touched here.
    seed_ = seed;
    autoSeed_ = false;
}

// Begins a play from time zero but keeps particles still flying from an earlier one. The stream
// must be seeded before the delay is picked, because that pick is its first draw.
void ParticleSystem::Restart() {
    if (autoSeed_) seed_ = NextAutoSeed();
    random_.InitState(seed_);
    playing_ = emitting_ = true;
    stopActionDue_ = true;
    time_ = 0;
    rateCarry_ = 0;
    cycleStart_ = true;
    delay_ = std::max(0.0f, main_.startDelay.Pick(random_));
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system still emitting is left alone. One that has finished emitting but waits for its
        // last particles starts over, with its clock and random stream reset.
        if (!system.playing_ || !system.emitting_) system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        // With StopEmitting the remaining particles keep IsAlive true, so Simulate goes on ageing
        // them without calling Advance.
        system.playing_ = system.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.particles_.clear();
        system.UpdateBounds();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        system.UpdateBounds();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return playing_ || !particles_.empty();
    // Polled every frame while an effect plays out, so it walks without building a list.
    return gameObject().VisitComponentsInChildren<ParticleSystem>(
        false, [](const ParticleSystem* system) { return system->IsAlive(false); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    UpdateBounds();
}

void ParticleSystem::EmitOne() {
    // At the cap a particle is dropped, not postponed, and draws nothing from the random stream. A
    // negative maxParticles counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(main_.maxParticles, 0)) return;
    Vector3 position, direction = Vector3::forward();
    if (shape_.enabled) {
        switch (shape_.shapeType) {
        case ParticleSystemShapeType::Sphere:
            position = random_.insideUnitSphere() * shape_.radius;
            // A point within about 1e-5 of the centre has no usable direction, so a random one
            // replaces it.
            direction = position.sqrMagnitude() > 1e-10f ? position.normalized() : random_.onUnitSphere();
            break;
        case ParticleSystemShapeType::Cone: {
            Vector2 disc = random_.insideUnitCircle();
            position = Vector3(disc.x, disc.y, 0) * shape_.radius;
            // Further out on the base, further out the direction leans, up to the cone's angle.
            float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
            // At 45 degrees spread is 1, so a disc point of (1, 0) leans 45 degrees and (0.5, 0)
            // about 27.
            direction = Vector3(disc.x * spread, disc.y * spread, 1).normalized();
            break;
        }
        case ParticleSystemShapeType::Box:
            // Braced initializers are evaluated left to right, which fixes the order of the x, y
            // and z draws for a given seed.
            position = {random_.Range(-0.5f, 0.5f) * shape_.boxSize.x, random_.Range(-0.5f, 0.5f) * shape_.boxSize.y,
                        random_.Range(-0.5f, 0.5f) * shape_.boxSize.z};
            break;
        }
    }
    Particle particle;
    particle.age = 0;
    // The floor keeps the division of age by lifetime in PrepareGeometry away from zero.
    particle.lifetime = std::max(main_.startLifetime.Pick(random_), 1e-3f);
    particle.size = main_.startSize.Pick(random_);
    particle.rotation = main_.startRotation.Pick(random_);
    const ParticleColorRange& range = main_.startColor;
    particle.color = range.a == range.b ? range.a : Color::Lerp(range.a, range.b, random_.value());
    Vector3 velocity = direction * main_.startSpeed.Pick(random_);
    // World-space particles take the emitter's pose once, at birth, and ignore its later moves.
    // Local ones stay in its space and follow it until drawn.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        particle.position = transform().TransformPoint(position);
        particle.velocity = transform().TransformDirection(velocity);
    } else {
        particle.position = position;
        particle.velocity = velocity;
    }
    particles_.push_back(particle);
}

void ParticleSystem::EmitDuring(float from, float to) {
    if (!emission_.enabled) return;
    // The fraction of a particle left over is carried to the next slice, so low rates still emit
    // at high frame rates. At 10 per second, a slice of 0.25 s gives 2.5: 2 are emitted and 0.5 is
    // kept, and the next such slice emits 3.
    rateCarry_ += std::max(0.0f, emission_.rateOverTime.Pick(random_)) * (to - from);
    int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    for (int i = 0; i < due; ++i) EmitOne();
    for (const ParticleBurst& burst : emission_.bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            float at = burst.time + cycle * burst.interval;
            // Slices exclude their start and include their end, so a burst on the border of two
            // slices fires once. With slices 0 to 0.1 and 0.1 to 0.2, a burst at 0.1 belongs to
            // the first. A burst at 0 needs cycleStart_, or no slice would take it.
            bool inside = (cycleStart_ ? at >= from : at > from) && at <= to;
            if (inside)
                for (int i = 0; i < burst.count; ++i) EmitOne();
        }
    cycleStart_ = false;
}

void ParticleSystem::Advance(float deltaTime) {
    float remaining = deltaTime;
    // The delay uses up step time first and the rest still emits: a delay of 0.3 in a step of 0.5
    // leaves 0.2. Looping does not set it again.
    if (delay_ > 0) {
        float waited = std::min(delay_, remaining);
        delay_ -= waited;
        remaining -= waited;
    }
    float duration = std::max(main_.duration, 0.01f);
    // A step that crosses a cycle's end is split there: with duration 1, time_ 0.75 and a step of
    // 0.5, it emits for 0.75 to 1 and then for 0 to 0.25. Time left when the cap is reached is
    // dropped.
    for (int step = 0; emitting_ && remaining > 0 && delay_ <= 0 && step < kMaxCyclesPerFrame; ++step) {
        float slice = std::min(remaining, duration - time_);
        EmitDuring(time_, time_ + slice);
        time_ += slice;
        remaining -= slice;
        if (time_ < duration - kCycleEndTolerance) break;
        if (main_.loop) {
            time_ = 0;
            cycleStart_ = true;
        } else {
            // playing_ stays true here; Simulate clears it once no particles are left.
            emitting_ = false;
        }
    }
}

void ParticleSystem::AgeParticles(float deltaTime) {
    Vector3 gravity = Vector3(0, kGravity * main_.gravityModifier, 0) * deltaTime;
    // Local particles keep their velocity in the emitter's space, so the world's downward pull
    // must be turned into that space to still point down when the emitter is tilted.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the list but does not keep
            // its order. The index stays put so that the moved particle is aged in this pass too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * deltaTime;
        ++i;
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    // Taken before the step, because the step itself may end the play, and that change decides
    // below how far up stop actions are tried.
    bool wasAlive = IsAlive(false);
    if (wasAlive) {
        float step = deltaTime * std::max(main_.simulationSpeed, 0.0f);
        if (playing_) Advance(step);
        // Runs even when not playing, for particles left after Stop or made by Emit. Those just
        // emitted by Advance also age by the whole step.
        AgeParticles(step);
        if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
        UpdateBounds();
    }
    if (IsAlive(false)) return;
    // A system that has just played out may be the last one a parent waited for, whichever of
    // the two this frame simulated first.
    if (wasAlive) ApplyStopActionsUpwards();
    else ApplyStopAction();
}

void ParticleSystem::ApplyStopActionsUpwards() {
    // Starts at this object itself, then climbs to the root.
    for (Transform* at = &transform(); at; at = at->parent())
        for (ParticleSystem* system : at->gameObject().GetComponents<ParticleSystem>())
            if (system->isActiveAndEnabled()) system->ApplyStopAction();
}

void ParticleSystem::ApplyStopAction() {
    // IsAlive(true) may walk the whole subtree, so the cheap tests come first. It makes a parent
    // wait for every active system below it.
    if (main_.stopAction == ParticleSystemStopAction::None || !stopActionDue_ || IsAlive(true)) return;
    stopActionDue_ = false;
    engine::Destroy(gameObject());
}

void ParticleSystem::UpdateBounds() {
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local;
    if (particles_.empty()) {
        bounds_ = Bounds(toWorld.GetPosition(), Vector3::zero());
        return;
    }
    Vector3 lo = particles_[0].position, hi = lo;
    float largest = 0;
    for (const Particle& p : particles_) {
        const Vector3& v = p.position;
        lo.x = std::min(lo.x, v.x), lo.y = std::min(lo.y, v.y), lo.z = std::min(lo.z, v.z);
        hi.x = std::max(hi.x, v.x), hi.y = std::max(hi.y, v.y), hi.z = std::max(hi.z, v.z);
        largest = std::max(largest, std::fabs(p.size));
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    if (local) box = box.Transformed(toWorld);
    // Sizes are not scaled by the transform, so the padding is added once the box is in world
    // space. A largest size of 2 adds 1 on each side.
    box.extents += Vector3::one() * (largest * 0.5f);
    bounds_ = box;
}

bool ParticleSystem::PrepareGeometry(const Camera& camera, Geometry& out) {
    if (particles_.empty()) return false;
    Matrix4x4 toWorld = transform().localToWorldMatrix();
    bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local;
    // All quads share the camera's rotation, so they lie parallel to its view plane instead of
    // each turning towards its position.
    Quaternion facing = camera.transform().rotation();
    Vector3 right = facing * Vector3::right(), up = facing * Vector3::up();
    size_t count = particles_.size();
    buffers_.ResizeVertices(count * 4);
    buffers_.indices.resize(count * 6);
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = particles_[i];
        // Stays below 1, since AgeParticles removes a particle once its age reaches its lifetime.
        float age = p.age / p.lifetime;
        float half = p.size * 0.5f * (sizeOverLifetime_.enabled ? sizeOverLifetime_.size.Evaluate(age) : 1.0f);
        Color color = colorOverLifetime_.enabled
                          ? p.color * Color::Lerp(colorOverLifetime_.start, colorOverLifetime_.end, age)
                          : p.color;
        Vector3 center = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        float radians = p.rotation * Mathf::Deg2Rad;
        float c = std::cos(radians), s = std::sin(radians);
        // Turns the quad's axes within the view plane: at 90 degrees r points along up and u along
        // minus right, a counter-clockwise turn on screen.
        Vector3 r = (right * c + up * s) * half, u = (up * c - right * s) * half;
        size_t v = i * 4;
        // Corners run lower left, upper left, upper right, lower right before rotation, and the
        // uvs below follow the same order.
        buffers_.vertices[v] = center - r - u;
        buffers_.vertices[v + 1] = center - r + u;
        buffers_.vertices[v + 2] = center + r + u;
        buffers_.vertices[v + 3] = center + r - u;
        buffers_.uvs[v] = {0, 0};
        buffers_.uvs[v + 1] = {0, 1};
        buffers_.uvs[v + 2] = {1, 1};
        buffers_.uvs[v + 3] = {1, 0};
        for (int k = 0; k < 4; ++k) buffers_.colors[v + k] = color;
        int base = static_cast<int>(v);
        buffers_.SetQuad(i, base, base + 1, base + 2, base + 3);
    }
    buffers_.UploadTo(mesh_);
    // Points at a member that the next call overwrites, so the geometry holds for this camera only
    // until then.
    out.mesh = &mesh_;
    // The vertices are already in world space; the object's own matrix would move them twice.
    out.localToWorld = Matrix4x4::identity();
    return true;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Plays this system alone, as those below have their own OnEnable and playOnAwake.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Clearing stopActionDue_ keeps a reactivated but idle system from destroying its object in
    // the next Simulate.
    playing_ = emitting_ = stopActionDue_ = false;
    particles_.clear();
}

} // namespace engine
