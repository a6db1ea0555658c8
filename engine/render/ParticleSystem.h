#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/render/DynamicMeshBuffers.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value taken at random between two bounds (equal bounds: a constant).
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float min_, float max_) : min(min_), max(max_) {}
    float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour taken at random between two (equal: a constant).
struct ParticleColorRange {
    Color a = Color::white();
    Color b = Color::white();

    ParticleColorRange() = default;
    ParticleColorRange(Color constant) : a(constant), b(constant) {}
    ParticleColorRange(Color a_, Color b_) : a(a_), b(b_) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Cone, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What a system does once it has played out: it and every system below it stopped, with no
// particle left. Destroy removes its object at the frame's end, so an effect spawned on its own
// cleans up after itself.
enum class ParticleSystemStopAction { None, Destroy };

// Particles simulated on the CPU and drawn as camera-facing quads. A system plays for
// `duration` seconds (again and again when looping), emitting at a rate and in bursts from
// its shape; each particle flies with its start speed under gravity and fades and sizes over
// its lifetime. With a fixed random seed, every play repeats the same particles.
class ParticleSystem final : public Renderer {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        ParticleRange startDelay = 0;
        ParticleRange startLifetime = 5;
        ParticleRange startSpeed = 5;
        ParticleRange startSize = 1;
        // Degrees about the view direction.
        ParticleRange startRotation = 0;
        ParticleColorRange startColor;
        // Times the world's gravity (-9.81 on y).
        float gravityModifier = 0;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1;
        bool playOnAwake = true;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        ParticleRange rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    };
    // Emits along +Z for cones and boxes, outwards for spheres.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;
        // Half-angle of the cone, in degrees.
        float angle = 25;
        Vector3 boxSize = Vector3::one();
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        // Multiplies the start colour, from birth to death.
        Color start = Color::white();
        Color end = Color(1, 1, 1, 0);
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        // Multiplies the start size over the normalized age.
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 0);
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
    };

    ParticleSystem();

    MainModule& main() { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }
    ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
    SizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }

    // Starts (or resumes emitting); with children, every active system below does too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);

    // Playing from Play until stopped or, once it no longer emits, until its last particle dies.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with particles left, here or (with children) below.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    uint32_t randomSeed() const { return seed_; }
    // A fixed seed: every play from a stop draws the same particles.
    void SetRandomSeed(uint32_t seed);

    Bounds bounds() const override { return bounds_; }
    bool PrepareGeometry(const Camera& camera, Geometry& out) override;

protected:
    // Plays on every activation when playOnAwake; deactivation clears.
    void OnEnable() override;
    void OnDisable() override;
    void Simulate(float deltaTime) override;

private:
    template <typename Visit>
    void ForEachSystem(bool withChildren, Visit visit);
    void Restart();
    void EmitOne();
    void Advance(float deltaTime);
    void EmitDuring(float from, float to);
    void AgeParticles(float deltaTime);
    void UpdateBounds();
    // Runs the stop action of this system and of every system above it that has just played out.
    void ApplyStopActionsUpwards();
    void ApplyStopAction();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    ColorOverLifetimeModule colorOverLifetime_;
    SizeOverLifetimeModule sizeOverLifetime_;

    std::vector<Particle> particles_;
    RandomSource random_;
    uint32_t seed_;
    bool autoSeed_ = true;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float delay_ = 0;
    float rateCarry_ = 0;
    // A cycle's first emission also takes bursts at its very start.
    bool cycleStart_ = false;
    // Played since its stop action last ran: deactivation clears without finishing, and a
    // system that never played never finishes.
    bool stopActionDue_ = false;
    Bounds bounds_;

    Mesh mesh_;
    DynamicMeshBuffers buffers_;
};

} // namespace engine
