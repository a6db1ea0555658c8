#include "engine/render/DecalProjector.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/TaskThread.h"
#include "engine/core/Transform.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/render/DecalClipper.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

DecalProjector::Worker& CurrentWorker() {
    static DecalProjector::Worker worker;
    return worker;
}

// Every projection runs here unless a worker is set: its scratch lists last as long as it does, and
// the meshes it makes, which a store may keep for good, are not laid among a frame's short-lived
// blocks.
TaskThread& ProjectionThread() {
    static TaskThread thread;
    return thread;
}

// Reused from one projection to the next on a thread, so that a projection leaves no freed
// blocks between the meshes kept before it.
struct Scratch {
    DecalClipper clipper;
    std::vector<Vector2> sourceUVs, boxUVs, targetUVs;
    std::vector<DecalTriangle> cut;
    std::vector<int> triangles;
};

bool lockstep = false;
double lockstepWaited = 0;

// A copy of the mesh shares its streams until the target's mesh changes, so taking it costs the
// frame nothing; the cut reads it on the worker.
struct TargetCopy {
    Mesh mesh;
    Matrix4x4 pointToBox;
    Quaternion directionToBox;
};

} // namespace

// Shared by the projector and the worker, so a projector destroyed or restarted mid-cut leaves the
// worker writing into a job nobody reads any more.
struct DecalProjector::Job {
    std::string name;
    std::vector<TargetCopy> targets;

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::string error;
    std::shared_ptr<Mesh> result;
    double seconds = 0;

    void Run() {
        auto start = std::chrono::steady_clock::now();
        thread_local Scratch scratch;
        std::vector<DecalTriangle>& cut = scratch.cut;
        cut.clear();
        std::string failure;
        try {
            for (const TargetCopy& t : targets) {
                t.mesh.GetUVs(0, scratch.targetUVs);
                scratch.clipper.Cut(t.mesh.vertices(), t.mesh.normals(), t.mesh.tangents(), scratch.targetUVs,
                                    t.mesh.triangles(), t.pointToBox, t.directionToBox, true, cut);
            }
        } catch (const std::exception& e) {
            failure = e.what();
            cut.clear();
        }
        std::shared_ptr<Mesh> mesh = MeshOf(scratch);
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        {
            std::lock_guard lock(mutex);
            result = std::move(mesh);
            error = std::move(failure);
            seconds = elapsed.count();
            done = true;
        }
        finished.notify_all();
    }

    // Made here rather than on the main thread: the mesh may be kept for the whole run, so its
    // streams are sized once, and building them costs the frame nothing.
    std::shared_ptr<Mesh> MeshOf(Scratch& scratch) const {
        const size_t count = scratch.cut.size() * 3;
        std::vector<Vector3> vertices, normals;
        std::vector<Vector4> tangents;
        for (auto* stream : {&vertices, &normals}) stream->reserve(count);
        tangents.reserve(count);
        std::vector<Vector2>& boxUVs = scratch.boxUVs;
        std::vector<Vector2>& sourceUVs = scratch.sourceUVs;
        std::vector<int>& triangles = scratch.triangles;
        for (auto* stream : {&boxUVs, &sourceUVs}) stream->clear();
        triangles.clear();
        for (const DecalTriangle& t : scratch.cut)
            for (const DecalVertex* v : {&t.A, &t.B, &t.C}) {
                triangles.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(v->position);
                normals.push_back(v->normal);
                tangents.push_back(v->tangent);
                boxUVs.push_back({v->position.x * 0.5f + 0.5f, v->position.y * 0.5f + 0.5f});
                sourceUVs.push_back(v->uv);
            }
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetTangents(std::move(tangents));
        mesh->SetUVs(0, boxUVs);
        mesh->SetUVs(1, sourceUVs);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

void DecalProjector::SetWorker(Worker worker) { CurrentWorker() = std::move(worker); }

void DecalProjector::SetLockstep(bool on) { lockstep = on; }

double DecalProjector::lockstepWaitSeconds() { return lockstepWaited; }

void DecalProjector::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    meshRenderer().SetSharedMaterial(material_);
}

void DecalProjector::Project() {
    auto job = CopyInputs();
    pending_ = job;
    startFrame_ = Time::frameCount();
    auto work = [job] { job->Run(); };
    if (CurrentWorker()) CurrentWorker()(work);
    else ProjectionThread().Post(work);
}

std::shared_ptr<DecalProjector::Job> DecalProjector::CopyInputs() const {
    auto job = std::make_shared<Job>();
    job->name = gameObject().name();
    const Matrix4x4 worldToBox = transform().worldToLocalMatrix();
    const Quaternion worldToBoxRotation = Quaternion::Inverse(transform().rotation());
    for (const Ref<MeshFilter>& filter : targets_) {
        if (!filter || !filter->sharedMesh()) continue;
        job->targets.push_back({*filter->sharedMesh(), worldToBox * filter->transform().localToWorldMatrix(),
                                worldToBoxRotation * filter->transform().rotation()});
    }
    return job;
}

bool DecalProjector::isAwaiting() {
    Poll();
    return pending_ != nullptr;
}

const std::shared_ptr<Mesh>& DecalProjector::resultMesh() {
    Poll();
    return result_;
}

void DecalProjector::Poll() {
    if (!pending_) return;
    std::shared_ptr<Mesh> mesh;
    {
        std::unique_lock lock(pending_->mutex);
        if (lockstep && Time::frameCount() > startFrame_ && !pending_->done) {
            const auto start = std::chrono::steady_clock::now();
            pending_->finished.wait(lock, [this] { return pending_->done; });
            lockstepWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (!pending_->done) return;
        if (!pending_->error.empty())
            Log::Error(Format("[DecalProjector] Projection of {0} failed: {1}", gameObject().name(), pending_->error));
        mesh = std::move(pending_->result);
        lastWorkerSeconds_ = pending_->seconds;
    }
    pending_.reset();
    result_ = std::move(mesh);
    meshFilter().SetSharedMesh(result_);
}

MeshFilter& DecalProjector::meshFilter() {
    if (auto* filter = GetComponent<MeshFilter>()) return *filter;
    return gameObject().AddComponent<MeshFilter>();
}

MeshRenderer& DecalProjector::meshRenderer() {
    if (auto* renderer = GetComponent<MeshRenderer>()) return *renderer;
    meshFilter();
    return gameObject().AddComponent<MeshRenderer>();
}

} // namespace engine
