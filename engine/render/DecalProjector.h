#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Projects its box (-1 to 1 on each axis of its transform) onto target meshes in the background
// and shows the result, in its own space, through its object's MeshFilter and MeshRenderer. The
// targets' meshes and poses are copied when a projection starts; the cut and its mesh are made on a
// worker; a poll (isAwaiting, resultMesh), which callers make once a frame, shows the finished
// result. Faces looking away from the box's -z side are dropped. Result uv0 maps the box's
// x and y from -1..1 to 0..1; uv1 carries the targets' own uv0.
class DecalProjector final : public Component {
public:
    // Runs one projection's work somewhere off the main thread.
    using Worker = std::function<void(std::function<void()> work)>;
    // An empty worker restores the default: one thread of the projector's own, for every projection.
    static void SetWorker(Worker worker);
    // In lockstep a poll in any frame after the start waits for the worker, so a run stepped
    // faster than real time (headless) sees every result exactly one frame after its start.
    static void SetLockstep(bool lockstep);
    // Wall seconds polls have spent in those waits, which the game's own frames never make: frame
    // timings take them off.
    static double lockstepWaitSeconds();

    std::shared_ptr<Material> material() const { return material_; }
    // Given to the renderer at once.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<Ref<MeshFilter>>& targets() const { return targets_; }
    void SetTargets(std::vector<Ref<MeshFilter>> targets) { targets_ = std::move(targets); }

    // Starts projecting onto the targets as they stand now; a projection still running is dropped
    // and its result never shown.
    void Project();
    // True from Project until a poll finds the cut finished (that poll shows the result).
    bool isAwaiting();
    // The last finished projection's mesh; null before the first.
    const std::shared_ptr<Mesh>& resultMesh();
    // Worker time of the last finished projection.
    double lastWorkerSeconds() const { return lastWorkerSeconds_; }

    MeshFilter& meshFilter();
    MeshRenderer& meshRenderer();

private:
    struct Job;

    // Shows the result once the pending job has finished.
    void Poll();
    std::shared_ptr<Job> CopyInputs() const;

    std::shared_ptr<Material> material_;
    std::vector<Ref<MeshFilter>> targets_;
    std::shared_ptr<Job> pending_;
    long long startFrame_ = 0;
    std::shared_ptr<Mesh> result_;
    double lastWorkerSeconds_ = 0;
};

} // namespace engine
