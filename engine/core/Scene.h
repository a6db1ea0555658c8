#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {

class SequenceScheduler;
class TweenManager;

// The loaded world: owns every object, runs their hooks, and holds the engine systems.
//
// Hooks of one component, in order: OnCreate (once, when its object is first active in the
// hierarchy), OnEnable (each time it becomes active and enabled), OnStart (once, before its
// first fixed or frame update), the updates, OnDisable, OnDestroy (only after OnCreate).
// New hierarchies (templates, construction scopes) get their hooks only once they are whole:
// for each active object in pre-order, OnCreate then OnEnable of each component in order.
// A component whose destroy is pending (its own, its object's or an ancestor's) is not started.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    GameObject& CreateGameObject(std::string name);
    // The template root's pose is taken as local to `parent`.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    // Places the root at a world pose.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Wants a spare of a template that keeps one (any Instantiate of it wants one too): the
    // next Instantiate takes the spare rather than building, and its hooks run then. Until it
    // is taken nothing of a spare is seen: it is no root and none of its hooks has run.
    void KeepSpare(const ObjectTemplate& objectTemplate);
    // Builds one wanted spare, or the next step of one whose template builds in steps; false
    // when none is wanted. The frame loop calls it in frames with time left, so that a big
    // hierarchy is not built in the frame that shows it. A spare taken half built is finished.
    bool BuildSpare();
    size_t spareCount() const;

    // Deferred to the end of the frame (or of the frame `delaySeconds` of game time later). The
    // subtree goes in pre-order; an object its hooks move out of it before its own turn stays.
    void Destroy(Object& object, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject& object);

    // Scene builders by index, registered once per process by content.
    static void RegisterScene(int index, std::function<void()> build);
    // Takes effect at the end of the frame: everything not marked to survive is destroyed,
    // then the scene at `index` is built.
    void LoadScene(int index);
    // Builds a scene now, for the first scene at start-up.
    bool LoadSceneNow(int index);
    int activeSceneIndex() const { return activeSceneIndex_; }

    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // The system of type T, created on first use.
    template <typename T>
    T& System();
    template <typename T>
    T* FindSystem() const;

    SequenceScheduler& sequences() { return *sequences_; }
    TweenManager& tweens() { return *tweens_; }

    // While a construction scope is open no hook runs; closing the outermost one runs the
    // hooks of everything built or turned on inside it.
    void OpenConstruction() { ++constructionDepth_; }
    void CloseConstruction();
    bool inConstruction() const { return constructionDepth_ > 0; }

    // Frame loop stages.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunSystemsBeforeFrame();
    void RunSystemsFixedStep(float deltaTime);
    void RunSystemsRender();
    void RunSystemsAfterRender();
    // Deferred destroys, then a requested scene load.
    void RunEndOfFrame();
    // Frees destroyed objects, oldest first, for about `budget` (a few at least). A destroyed
    // object is dead to every handle at once, its hooks done; only its memory waits, so that a
    // whole step torn down is not freed in one frame.
    void FreeDead(std::chrono::steady_clock::duration budget);
    size_t deadCount() const { return dead_.size() - nextDead_; }
    // The clock is read once a batch; a frame frees one batch however busy it was.
    static constexpr size_t kDeadPerClockRead = 8;
    static constexpr size_t kDeadFreedAtLeast = kDeadPerClockRead;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Attach(GameObject& object, Component& component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& transform, Transform* parent, int index);
    void NotifyLayerChanged(GameObject& object);

    void AwaitConstruction(Component& component);
    // Active in the hierarchy and not being torn down by a destroy.
    static bool ShouldBeLive(const GameObject& object);
    // Its own destroy, its object's or an ancestor's is waiting for the end of the frame.
    static bool DestroyPending(const Component& component);
    // Brings the object's activity in the hierarchy in line with its own flag and its parent's,
    // then runs the hooks of what turned on or off.
    void SyncActivity(GameObject& object);
    static void MarkActive(GameObject& object);
    // Collects, in pre-order, what turned off.
    void MarkInactive(GameObject& object);
    void ActivateSubtree(GameObject& root);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void DeactivateObject(GameObject& object);
    // `visit` on each of the object's components as they stood when called, until it says false;
    // false then.
    template <typename Visit>
    bool EachComponentAsItStood(GameObject& object, Visit visit);

    struct Spare;
    // Its slot, made on first want.
    Spare& WantedSpare(const ObjectTemplate& objectTemplate);
    // Null when the template keeps no spare or its spare is not built yet.
    GameObject* TakeSpare(const ObjectTemplate& objectTemplate);
    void DestroySpares();

    struct DyingTree;
    void DestroyNow(Object& object);
    void DestroyObjectNow(GameObject& root);
    void RunDestroyHooks(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseObject(GameObject& object);
    void ProcessDestroys();
    void ProcessSceneLoad();

    static Behaviour* BehaviourOf(Component& component) {
        return component.behaviour_ ? static_cast<Behaviour*>(&component) : nullptr;
    }

    void AddToUpdates(Behaviour& behaviour);
    void RemoveFromUpdates(Behaviour& behaviour);
    void CompactUpdates();
    template <typename Hook>
    void RunUpdateHook(Hook hook, const char* hookName);

    static inline Scene* current_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> dead_;
    size_t nextDead_ = 0;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> updates_;
    bool updatesHaveHoles_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;

    struct DelayedDestroy {
        double time;
        Ref<Object> object;
    };
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;

    // Each destroy takes one, for the marks it leaves on objects.
    uint64_t destroySerial_ = 0;
    // Counts parent changes, so that a destroy whose hooks moved nothing skips its rechecks.
    uint64_t reparents_ = 0;
    int constructionDepth_ = 0;
    std::vector<Component*> constructed_;
    uint64_t constructionCloses_ = 0;
    // The components, children and objects that activity changes walk; see ActivateSubtree.
    std::vector<void*> activationStack_;

    struct Spare {
        ObjectTemplate objectTemplate;
        GameObject* root = nullptr;
        // Its components, in the order they came, awaiting the construction close that takes it.
        std::vector<Component*> awaiting;
        // Its builder made more than one root or failed: it is built on the spot only.
        bool refused = false;
        // A build in steps under way, and the objects its steps left without a parent so far.
        std::optional<BuildSteps> building;
        std::vector<Transform*> loose;
    };
    // Runs the spare's builder, a step or to the end; false when it is still under way.
    bool AdvanceSpare(Spare& spare, bool toTheEnd);
    void RefuseSpare(Spare& spare);
    void DropUnfinished(Spare& spare);
    // A deque: a builder may want another template's spare while its own slot is in use.
    std::deque<Spare> spares_;

    int activeSceneIndex_ = -1;
    int pendingSceneIndex_ = -1;

    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // By SystemSlot<T>(): renderers and colliders look theirs up on every enable.
    std::vector<EngineSystem*> systemsBySlot_;

    template <typename T>
    static size_t SystemSlot() {
        static const size_t slot = nextSystemSlot_++;
        return slot;
    }
    static inline std::atomic<size_t> nextSystemSlot_ = 0;
};

// RAII construction scope on the current scene.
class ConstructionScope {
public:
    ConstructionScope() { Scene::Current().OpenConstruction(); }
    ~ConstructionScope() { Scene::Current().CloseConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

template <typename T>
T* Scene::FindObjectOfType() const {
    for (Transform* root : roots_)
        if (T* found = root->gameObject().GetComponentInChildren<T>(false)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (Transform* root : roots_) {
        auto more = root->gameObject().GetComponentsInChildren<T>(false);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <typename T>
T& Scene::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto system = std::make_unique<T>();
    T& added = *system;
    const size_t slot = SystemSlot<T>();
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    auto at = systems_.begin();
    while (at != systems_.end() && (*at)->order() <= added.order()) ++at;
    systems_.insert(at, std::move(system));
    return added;
}

template <typename T>
T* Scene::FindSystem() const {
    const size_t slot = SystemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
}

// The calls game code makes, on the current scene.
inline GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr) {
    return Scene::Current().Instantiate(objectTemplate, parent);
}
inline GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return Scene::Current().Instantiate(objectTemplate, position, rotation, parent);
}
inline void Destroy(Object& object, float delaySeconds = 0) { Scene::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject& object) { Scene::Current().DontDestroyOnLoad(object); }
template <typename T>
T* FindObjectOfType() { return Scene::Current().FindObjectOfType<T>(); }
template <typename T>
std::vector<T*> FindObjectsOfType() { return Scene::Current().FindObjectsOfType<T>(); }
inline void LoadScene(int index) { Scene::Current().LoadScene(index); }
inline int ActiveSceneIndex() { return Scene::Current().activeSceneIndex(); }

} // namespace engine
