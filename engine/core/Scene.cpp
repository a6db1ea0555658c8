/*
 * Holds the scene's objects and decides when the hooks of their components run. Inside a
 * construction scope, components gather in constructed_ and get their hooks when the outermost
 * scope closes. Activity changes set the flags first and then walk copies of the lists on
 * activationStack_, since hooks may change the hierarchy under the walk. Destroy only queues;
 * ProcessDestroys runs the teardown, and destroyed objects wait in dead_ until FreeDead releases
 * them. Frame passes walk updates_, where a removed behaviour leaves a null slot until the next
 * pass begins.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "engine/log/LoggedCall.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

std::map<int, std::function<void()>>& SceneBuilders() {
    // Lives outside the Scene, so builders can be registered before one exists.
    static std::map<int, std::function<void()>> builders;
    return builders;
}

// A hook that throws is logged with its object's name; the frame goes on.
template <typename Call>
void CallHook(Component& component, const char* hookName, Call&& call) {
    CallLogged([&] { return component.typeName() + "." + hookName + " on '" + component.name() + "'"; },
               std::forward<Call>(call));
}

// A stretch of the scene's activation stack, dropped on the way out; hooks that change activity
// again push theirs past it and drop them before it goes on.
struct StackRange {
    std::vector<void*>& stack;
    // Needs `stack` declared before it, as members initialise in that order. It is an index
    // because nested pushes may reallocate the vector.
    size_t begin = stack.size();
    ~StackRange() { stack.resize(begin); }
};

void CollectPreOrder(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectPreOrder(child->gameObject(), out);
}

} // namespace

// What a destroy in progress takes: the root's subtree and, wherever hooks moved them, the
// objects already destroyed and what hangs under them.
struct Scene::DyingTree {
    GameObject& root;
    // This destroy's own, so that the objects it has destroyed carry it.
    uint64_t serial;
    // Objects whose OnDestroy hooks have run, in that order; they are released once all passes are
    // over.
    std::vector<GameObject*> order;

    bool Destroyed(const GameObject& object) const { return object.destroyedMark_ == serial; }

    // Starts at the object itself and walks up, so anything under an already destroyed object
    // counts too, even if that object has left the root's subtree.
    bool Holds(const GameObject& object) const {
        for (const Transform* at = &object.transform(); at; at = at->parent())
            if (&at->gameObject() == &root || Destroyed(at->gameObject())) return true;
        return false;
    }

    std::vector<GameObject*> Collect() const {
        std::vector<GameObject*> objects;
        CollectPreOrder(root, objects);
        // An object can be collected twice when one destroyed object hangs under another;
        // DestroyObjectNow skips it by its tornDownMark_.
        for (GameObject* o : order)
            if (!o->transform().IsChildOf(root.transform())) CollectPreOrder(*o, objects);
        return objects;
    }
};

Scene::Scene()
    : sequences_(std::make_unique<SequenceScheduler>()), tweens_(std::make_unique<TweenManager>()) {
    if (current_) throw std::logic_error("only one scene is loaded at a time");
    current_ = this;
}

Scene::~Scene() {
    // Everything goes, survivors included, with their hooks; then the systems.
    pendingSceneIndex_ = -1;
    // Spares are not in roots_, so the loop below would not reach them.
    DestroySpares();
    while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
    objects_.clear();
    dead_.clear();
    // Goes after the objects, whose teardown still calls sequences_->StopAll.
    tweens_.reset();
    sequences_.reset();
    // Systems going away find no others.
    systemsBySlot_.clear();
    while (!systems_.empty()) systems_.pop_back();
    // Cleared last, so hooks that run during the teardown can still call Current().
    current_ = nullptr;
}

Scene& Scene::Current() {
    if (!current_) throw std::logic_error("no scene is loaded");
    return *current_;
}

GameObject& Scene::CreateGameObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& created = *object;
    // Position in objects_, which lets ReleaseObject remove the object without a search.
    created.storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    // Outside a construction scope the Transform's own hooks run inside this call, before
    // transform_ is set and before the object is among roots_.
    created.transform_ = &created.AddComponent<Transform>();
    roots_.push_back(created.transform_);
    return created;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    if (!objectTemplate) throw std::invalid_argument("Instantiate: empty template '" + objectTemplate.name + "'");
    // The scope stays open until the root has its parent, so the first hooks see the final place
    // in the hierarchy.
    OpenConstruction();
    GameObject* root = nullptr;
    try {
        root = TakeSpare(objectTemplate);
        if (!root) root = &objectTemplate.build();
        if (parent) Reparent(root->transform(), parent, -1);
    } catch (...) {
        // Closed on failure too; otherwise constructionDepth_ would stay above zero and later
        // components would wait for hooks that never come.
        CloseConstruction();
        throw;
    }
    CloseConstruction();
    return *root;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    // With this scope at depth 1, the inner Instantiate goes to 2 and back to 1, which runs
    // nothing; hooks wait for the close below, after position and rotation are set.
    OpenConstruction();
    GameObject* root = nullptr;
    try {
        root = &Instantiate(objectTemplate, parent);
        root->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
        CloseConstruction();
        throw;
    }
    CloseConstruction();
    return *root;
}

Scene::Spare& Scene::WantedSpare(const ObjectTemplate& objectTemplate) {
    // Matched by name alone: for a second template of the same name, spares still come from the
    // one given first.
    for (Spare& spare : spares_)
        if (spare.objectTemplate.name == objectTemplate.name) return spare;
    return spares_.emplace_back(Spare{objectTemplate, nullptr, {}, false, std::nullopt, {}});
}

void Scene::KeepSpare(const ObjectTemplate& objectTemplate) {
    if (objectTemplate.keepsSpare && objectTemplate) WantedSpare(objectTemplate);
}

// Also enters the template as wanted, so the first Instantiate of a spare-keeping template gets
// null here and builds normally, while BuildSpare can prepare the next. Needs an open construction
// scope, whose close runs the hooks of the components handed over.
GameObject* Scene::TakeSpare(const ObjectTemplate& objectTemplate) {
    if (!objectTemplate.keepsSpare) return nullptr;
    Spare& spare = WantedSpare(objectTemplate);
    // One under way is finished now: its steps so far are not wasted.
    if (spare.building && !AdvanceSpare(spare, true)) return nullptr;
    if (!spare.root) return nullptr;
    // Where a fresh build would have put it: last among the roots, its components next to close.
    GameObject* root = std::exchange(spare.root, nullptr);
    roots_.push_back(&root->transform());
    // They kept awaitingConstruction_ set while the spare waited, so AwaitConstruction cannot have
    // listed them a second time.
    constructed_.insert(constructed_.end(), spare.awaiting.begin(), spare.awaiting.end());
    spare.awaiting.clear();
    return root;
}

// Advances one spare by one step and tells whether there was any to advance.
bool Scene::BuildSpare() {
    if (inConstruction()) return false;
    // A spare under way has no root yet, so it is found again on later calls and finished before
    // one further down the list begins.
    auto wanted = std::find_if(spares_.begin(), spares_.end(), [](const Spare& s) { return !s.root && !s.refused; });
    if (wanted == spares_.end()) return false;
    AdvanceSpare(*wanted, false);
    return true;
}

// Returns true once the spare is settled, with its root ready or the template refused, and false
// when the builder has only paused.
bool Scene::AdvanceSpare(Spare& spare, bool toTheEnd) {
    // The builder appends to the shared roots_ and constructed_ like any other code, and what lies
    // past these two marks afterwards belongs to the spare. With 3 roots before and 5 after, the
    // last 2 move to `loose` and roots_ is cut back to 3.
    const size_t rootCount = roots_.size();
    const size_t mark = constructed_.size();
    OpenConstruction();
    GameObject* root = nullptr;
    bool failed = false;
    try {
        const ObjectTemplate& objectTemplate = spare.objectTemplate;
        if (!objectTemplate.buildInSteps) root = &objectTemplate.build();
        else {
            if (!spare.building) spare.building.emplace(objectTemplate.buildInSteps());
            root = toTheEnd ? &spare.building->Finish() : spare.building->Step();
        }
    } catch (const std::exception& e) {
        Log::Error("A spare of template '" + spare.objectTemplate.name + "' failed to build: " + e.what());
        failed = true;
    } catch (...) {
        Log::Error("A spare of template '" + spare.objectTemplate.name + "' failed to build");
        failed = true;
    }
    // Nothing of a spare is seen until it is taken, not even between its steps.
    spare.awaiting.insert(spare.awaiting.end(), constructed_.begin() + static_cast<std::ptrdiff_t>(mark), constructed_.end());
    constructed_.resize(mark);
    // Lowered by hand, since CloseConstruction could run hooks at depth zero and a spare must not
    // have any yet.
    --constructionDepth_;
    spare.loose.insert(spare.loose.end(), roots_.begin() + static_cast<std::ptrdiff_t>(rootCount), roots_.end());
    roots_.resize(rootCount);
    // A later step may have parented a root made by an earlier one, which is then no longer loose.
    std::erase_if(spare.loose, [](const Transform* t) { return t->parent() != nullptr; });
    if (failed) {
        RefuseSpare(spare);
        return true;
    }
    if (!root) return false;
    spare.building.reset();
    // TakeSpare puts back a single root, so the one left loose must be exactly the one the builder
    // returned.
    if (spare.loose.size() == 1 && spare.loose.front() == &root->transform()) {
        spare.loose.clear();
        spare.root = root;
        return true;
    }
    Log::Warning("Template '" + spare.objectTemplate.name +
                 "' builds more than one root, so it keeps no spare; it is built when instantiated");
    RefuseSpare(spare);
    return true;
}

void Scene::RefuseSpare(Spare& spare) {
    // Never cleared here, so BuildSpare passes over this entry from now on and Instantiate falls
    // back to the plain builder.
    spare.refused = true;
    DropUnfinished(spare);
}

// Nothing of a spare has run a hook, so what it has goes without any.
void Scene::DropUnfinished(Spare& spare) {
    // The suspended builder goes first, so that its locals are destroyed while the objects it made
    // still exist.
    spare.building.reset();
    spare.awaiting.clear();
    for (Transform* loose : std::exchange(spare.loose, {})) DestroyNow(loose->gameObject());
}

size_t Scene::spareCount() const {
    return static_cast<size_t>(std::count_if(spares_.begin(), spares_.end(), [](const Spare& s) { return s.root; }));
}

// The entries themselves stay, so a template not refused is still wanted and BuildSpare can start
// it afresh.
void Scene::DestroySpares() {
    for (Spare& spare : spares_) {
        DropUnfinished(spare);
        if (spare.root) DestroyNow(*std::exchange(spare.root, nullptr));
    }
}

void Scene::AwaitConstruction(Component& component) {
    // Several paths can report the same component within one scope; the flag keeps it listed once.
    if (component.awaitingConstruction_) return;
    component.awaitingConstruction_ = true;
    constructed_.push_back(&component);
}

void Scene::CloseConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<Component*> built;
    // Emptied before any hook runs, because hooks may open scopes of their own that fill
    // constructed_ again.
    built.swap(constructed_);
    // Each object once, in the order its first component came; a sorted copy answers the
    // nesting test, which stays with this close's objects whatever hooks build meanwhile.
    const uint64_t close = ++constructionCloses_;
    std::vector<GameObject*> order;
    for (Component* component : built) {
        component->awaitingConstruction_ = false;
        GameObject& object = component->gameObject();
        if (object.constructionMark_ == close) continue;
        object.constructionMark_ = close;
        order.push_back(&object);
    }
    // If both A and its child B were built, B is skipped here and reached through
    // ActivateSubtree(A), so parents get their hooks before children. Sorted by address only for
    // the binary search; `order` still decides the sequence.
    std::vector<GameObject*> touched = order;
    std::sort(touched.begin(), touched.end());
    for (GameObject* object : order) {
        bool nested = false;
        for (Transform* up = object->transform().parent(); up && !nested; up = up->parent())
            nested = std::binary_search(touched.begin(), touched.end(), &up->gameObject());
        // Objects inactive now get OnCreate later, when something activates them.
        if (!nested && object->activeInHierarchy()) ActivateSubtree(*object);
    }
    // What nothing rebuilt meanwhile keeps its room for the next scope.
    if (constructed_.empty()) {
        built.clear();
        constructed_.swap(built);
    }
}

void Scene::Attach(GameObject& object, Component& component) {
    component.gameObject_ = &object;
    // On an inactive object outside a scope neither branch runs; the hooks come with the object's
    // first activation.
    if (inConstruction()) AwaitConstruction(component);
    else if (object.activeInHierarchy()) ActivateComponent(component);
}

// Brings a component as far as its state allows: OnCreate once in its life, then OnEnable, then
// the update list and the queue for OnStart. Calling it for a component that is already live
// changes nothing.
void Scene::ActivateComponent(Component& component) {
    if (component.IsDestroying() || component.gameObject().dying_) return;
    // Whatever turns on inside a construction scope gets its hooks when the scope closes.
    if (inConstruction()) {
        AwaitConstruction(component);
        return;
    }
    GameObject& object = component.gameObject();
    if (!component.created_) {
        // Set before the hook, so that a nested activation does not run OnCreate again.
        component.created_ = true;
        CallHook(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // Tested after OnCreate, which may have disabled the component, deactivated its object or
    // destroyed either. A disabled component therefore gets OnCreate but not OnEnable.
    if (!component.enabled_ || component.live_ || !ShouldBeLive(object) || component.IsDestroying()) return;
    // Set before OnEnable, so that a hook turning the component off again gets a matching
    // OnDisable.
    component.live_ = true;
    CallHook(component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.live_) return;
    if (Behaviour* behaviour = BehaviourOf(component)) {
        AddToUpdates(*behaviour);
        // Turning off and on before the start queues it twice; RunStarts skips the second entry
        // because started_ is set by then.
        if (!behaviour->started_) pendingStarts_.emplace_back(behaviour);
    }
}

// Leaves sequences alone, so a component that is merely disabled keeps its own running;
// DeactivateObject and DestroyComponentNow stop them.
void Scene::DeactivateComponent(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    if (Behaviour* behaviour = BehaviourOf(component)) RemoveFromUpdates(*behaviour);
    CallHook(component, "OnDisable", [&] { component.OnDisable(); });
}

// An object being destroyed keeps activeInHierarchy_ set, so dying_ has to be asked as well.
bool Scene::ShouldBeLive(const GameObject& object) { return object.activeInHierarchy_ && !object.dying_; }

// Hooks may add or remove components and children, so each object walks a copy of its lists.
// The copies share one stack, each level using the range it pushed and dropping it on the way
// out, so a large subtree is not an allocation per object.
template <typename Visit>
bool Scene::EachComponentAsItStood(GameObject& object, Visit visit) {
    StackRange range{activationStack_};
    for (auto& component : object.components_) activationStack_.push_back(component.get());
    // Fixed before the visits: a component added by a hook is not visited, as Attach has already
    // dealt with it.
    const size_t end = activationStack_.size();
    for (size_t i = range.begin; i < end; ++i)
        if (!visit(*static_cast<Component*>(activationStack_[i]))) return false;
    return true;
}

// A hook may turn the object back on; its activation then has the rest, as it does the other way.
void Scene::DeactivateObject(GameObject& object) {
    EachComponentAsItStood(object, [&](Component& component) {
        if (ShouldBeLive(object)) return false;
        // Stopped first, so that what a nested OnEnable starts is not.
        if (Behaviour* behaviour = BehaviourOf(component)) sequences_->StopAll(*behaviour);
        DeactivateComponent(component);
        return true;
    });
}

void Scene::ActivateSubtree(GameObject& root) {
    if (!ShouldBeLive(root)) return;
    const bool whole = EachComponentAsItStood(root, [&](Component& component) {
        if (!ShouldBeLive(root)) return false;
        ActivateComponent(component);
        return true;
    });
    if (!whole) return;
    StackRange range{activationStack_};
    // Listed after the object's own hooks have run, so children they created or moved here are
    // included.
    for (Transform* child : root.transform().children()) activationStack_.push_back(child);
    const size_t end = activationStack_.size();
    for (size_t i = range.begin; i < end; ++i) {
        auto* child = static_cast<Transform*>(activationStack_[i]);
        // A child that a sibling's hooks moved elsewhere is no longer this object's to activate.
        if (child->parent() == &root.transform()) ActivateSubtree(child->gameObject());
    }
}

void Scene::MarkActive(GameObject& object) {
    object.activeInHierarchy_ = true;
    for (Transform* child : object.transform().children()) {
        GameObject& next = child->gameObject();
        // A child switched off by its own activeSelf_ stays inactive, together with everything
        // under it.
        if (next.activeSelf_ && !next.activeInHierarchy_) MarkActive(next);
    }
}

void Scene::MarkInactive(GameObject& object) {
    object.activeInHierarchy_ = false;
    // Leaves the changed objects on the stack in pre-order for SyncActivity, whose StackRange
    // drops them afterwards.
    activationStack_.push_back(&object);
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeInHierarchy_) MarkInactive(child->gameObject());
}

// Flags are set for the whole subtree first, so hooks see the new state everywhere.
void Scene::SyncActivity(GameObject& object) {
    Transform* parent = object.transform().parent();
    // An object is active only if its parent is and its own flag is set. Switching on a child of
    // an inactive parent computes false, equal to the current state, so no hook runs until the
    // parent is activated.
    bool active = (!parent || parent->gameObject().activeInHierarchy_) && object.activeSelf_;
    if (active == object.activeInHierarchy_) return;
    if (active) {
        MarkActive(object);
        ActivateSubtree(object);
        return;
    }
    StackRange range{activationStack_};
    MarkInactive(object);
    const size_t end = activationStack_.size();
    for (size_t i = range.begin; i < end; ++i) {
        auto& changed = *static_cast<GameObject*>(activationStack_[i]);
        // An earlier hook may have turned this object back on, in which case it keeps running.
        if (!changed.activeInHierarchy_) DeactivateObject(changed);
    }
}

void Scene::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    SyncActivity(object);
}

void Scene::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    if (enabled) {
        // A component not yet created only records the flag; ActivateComponent reads it once
        // OnCreate has run.
        if (component.created_ && component.gameObject().activeInHierarchy()) ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void Scene::Reparent(Transform& transform, Transform* parent, int index) {
    // DestroyObjectNow compares this count to notice that a hook moved something.
    ++reparents_;
    // Starts at the new parent itself, so parenting an object to itself is refused too, before any
    // link has changed.
    for (Transform* up = parent; up; up = up->parent())
        if (up == &transform) throw std::invalid_argument("SetParent: an object cannot be parented to its own descendant");
    if (transform.parent_) {
        transform.Detach();
    } else {
        std::erase(roots_, &transform);
    }
    if (parent) {
        transform.AttachTo(parent, index);
    } else {
        // Counted after the transform was taken out. With 3 roots left, an index of -1 or 7
        // becomes 3 and appends.
        int count = static_cast<int>(roots_.size());
        roots_.insert(roots_.begin() + (index < 0 || index > count ? count : index), &transform);
    }
    // Told before the activity sync and whether active or not, so components know the new parent
    // by the time OnEnable or OnDisable runs.
    for (auto& component : transform.gameObject().components_) component->OnParentChanged();
    SyncActivity(transform.gameObject());
}

void Scene::NotifyLayerChanged(GameObject& object) {
    for (auto& component : object.components_) component->OnLayerChanged();
}

void Scene::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // Not marked as destroying until its time comes. The Ref reads as null if the object is
        // destroyed earlier, and the entry is then dropped.
        delayedDestroys_.push_back({Time::timeAsDouble() + delaySeconds, Ref<Object>(&object)});
        return;
    }
    // Repeated calls in one frame queue the object once.
    if (object.IsDestroying()) return;
    object.MarkDestroying();
    pendingDestroys_.emplace_back(&object);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // LoadSceneNow looks at persistent_ on roots only, so the object has to become one.
    if (object.transform().parent()) Reparent(object.transform(), nullptr, -1);
    object.persistent_ = true;
}

void Scene::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) DestroyObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&object)) DestroyComponentNow(*component);
}

// Each object of the subtree is torn down when its turn comes, in pre-order: one that hooks moved
// out of the dying subtree before then stays wholly alive, one moved out after goes wholly.
void Scene::DestroyObjectNow(GameObject& root) {
    DyingTree tree{root, ++destroySerial_, {}};
    for (;;) {
        // What was collected is the tree's until a hook moves something.
        const uint64_t collectedAt = reparents_;
        // The walk up the parents is paid for only once something has moved.
        const auto outOfTree = [&](const GameObject& o) { return reparents_ != collectedAt && !tree.Holds(o); };
        // Each with whether this pass is what marked it destroying, so that a rescue takes it back.
        std::vector<std::pair<GameObject*, bool>> disabled;
        for (GameObject* o : tree.Collect()) {
            if (o->tornDownMark_ == tree.serial || outOfTree(*o)) continue;
            o->tornDownMark_ = tree.serial;
            o->dying_ = true;
            // Noted before MarkDestroying, so a rescued object on which Destroy was called
            // separately stays marked.
            disabled.emplace_back(o, !o->IsDestroying());
            o->MarkDestroying();
            DeactivateObject(*o);
        }
        if (disabled.empty()) break;
        std::vector<GameObject*> rescued;
        for (auto [o, markedHere] : disabled) {
            if (outOfTree(*o)) {
                // Cleared so that a later pass can tear the object down after all if a hook moves
                // it back under the tree.
                o->tornDownMark_ = 0;
                o->dying_ = false;
                if (markedHere) o->UnmarkDestroying();
                rescued.push_back(o);
                continue;
            }
            RunDestroyHooks(*o);
            o->destroyedMark_ = tree.serial;
            tree.order.push_back(o);
        }
        // Turned back on once all are unmarked, so each finds its rescued children ready.
        for (GameObject* o : rescued)
            if (!tree.Holds(*o)) ActivateSubtree(*o);
        // Nothing moved: collecting again would find only what this pass tore down.
        if (reparents_ == collectedAt) break;
    }
    // Only links to survivors are cut. When R and its child C both go, R leaves roots_ while C
    // stays linked to R.
    for (GameObject* o : tree.order) {
        Transform* parent = o->transform().parent_;
        if (!parent) std::erase(roots_, &o->transform());
        else if (!tree.Destroyed(parent->gameObject())) o->transform().Detach();
    }
    // Reversed, so that children normally enter dead_, and are freed, before their parents.
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) ReleaseObject(**it);
}

void Scene::RunDestroyHooks(GameObject& object) {
    EachComponentAsItStood(object, [&](Component& component) {
        component.MarkDestroying();
        // A component whose OnCreate never ran, such as one of an unused spare, gets no OnDestroy
        // either.
        if (component.created_) CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
        return true;
    });
}

void Scene::ReleaseObject(GameObject& object) {
    for (auto& component : object.components_) {
        // Every Ref reads as null from here on, although the memory stays until FreeDead.
        component->MarkDead();
        // Nothing of it may run while it waits to be freed.
        if (Behaviour* behaviour = BehaviourOf(*component); behaviour && !behaviour->sequences_.empty())
            sequences_->StopAll(*behaviour);
    }
    object.MarkDead();
    size_t index = object.storeIndex_;
    dead_.push_back(std::move(objects_[index]));
    // The last object fills the gap: removing index 1 of 5 moves the one at 4 to 1 and updates its
    // storeIndex_. The order of objects_ is therefore not kept.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
}

// Frees destroyed objects until the budget is spent. The clock is read only once every
// kDeadPerClockRead objects, and at least kDeadFreedAtLeast are freed first if there are that
// many, so even a zero budget makes progress.
void Scene::FreeDead(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    size_t freed = 0;
    while (nextDead_ < dead_.size()) {
        // Taken out first: a destructor may add to the list.
        std::unique_ptr<GameObject> doomed = std::move(dead_[nextDead_++]);
        doomed.reset();
        if (++freed % kDeadPerClockRead == 0 && freed >= kDeadFreedAtLeast && Clock::now() - start >= budget) break;
    }
    // Entries before nextDead_ are already empty; the list is cleared in one go at the end rather
    // than shifted each time.
    if (nextDead_ == dead_.size()) {
        dead_.clear();
        nextDead_ = 0;
    }
}

void Scene::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Can't destroy the Transform of '" + component.name() + "'; destroy its object instead");
        return;
    }
    // Marked first, so that its own OnDisable cannot get it enabled again through
    // ActivateComponent.
    component.MarkDestroying();
    DeactivateComponent(component);
    if (Behaviour* behaviour = BehaviourOf(component)) sequences_->StopAll(*behaviour);
    if (component.created_) CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.MarkDead();
    // Taken first: the erase destroys the component.
    GameObject& owner = component.gameObject();
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    // Unlike an object, a component is freed at once; `component` must not be used past this line.
    if (it != list.end()) list.erase(it);
    owner.ComponentsChanged();
}

void Scene::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (auto& delayed : delayedDestroys_) {
        // The small tolerance absorbs rounding in the clock: an entry due at 2.0 is taken at
        // 1.999995, since adding 0.00001 passes 2.0.
        if (now + 1e-5 < delayed.time || !delayed.object) continue;
        if (!delayed.object->IsDestroying()) {
            delayed.object->MarkDestroying();
            pendingDestroys_.push_back(delayed.object);
        }
        delayed.object.reset();
    }
    // Removes both the entries just queued and those whose object died some other way.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    // Hooks may call Destroy again; what they queue goes in the next batch of this same call. A
    // child destroyed along with its parent earlier in a batch reads as null and is skipped.
    while (!pendingDestroys_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        for (auto& object : batch)
            if (object) DestroyNow(*object);
    }
}

void Scene::RegisterScene(int index, std::function<void()> build) { SceneBuilders()[index] = std::move(build); }

// Only remembered until RunEndOfFrame, so the last call in a frame wins.
void Scene::LoadScene(int index) { pendingSceneIndex_ = index; }

bool Scene::LoadSceneNow(int index) {
    auto& builders = SceneBuilders();
    auto it = builders.find(index);
    // Checked before anything is destroyed, so an unknown index leaves the current scene standing.
    if (it == builders.end()) {
        Log::Error("Scene " + std::to_string(index) + " couldn't be loaded because it is not registered");
        return false;
    }
    DestroySpares();
    // Gathered first, because destroying a root removes it from roots_.
    std::vector<Transform*> doomed;
    for (Transform* root : roots_)
        if (!root->gameObject().persistent_) doomed.push_back(root);
    for (Transform* root : doomed) DestroyNow(root->gameObject());
    activeSceneIndex_ = index;
    // Components the builder adds get their hooks when this scope ends, with the whole scene in
    // place.
    ConstructionScope scope;
    it->second();
    return true;
}

void Scene::ProcessSceneLoad() {
    if (pendingSceneIndex_ < 0) return;
    int index = pendingSceneIndex_;
    // Cleared before loading, so that a LoadScene called by the new scene's hooks is kept for the
    // next time.
    pendingSceneIndex_ = -1;
    LoadSceneNow(index);
}

void Scene::RunEndOfFrame() {
    ProcessDestroys();
    ProcessSceneLoad();
}

void Scene::AddToUpdates(Behaviour& behaviour) {
    if (behaviour.updateSlot_ >= 0) return;
    behaviour.updateSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(&behaviour);
}

void Scene::RemoveFromUpdates(Behaviour& behaviour) {
    if (behaviour.updateSlot_ < 0) return;
    // Nulled instead of erased, since RunUpdateHook may be walking the list by index.
    updates_[behaviour.updateSlot_] = nullptr;
    behaviour.updateSlot_ = -1;
    updatesHaveHoles_ = true;
}

void Scene::CompactUpdates() {
    if (!updatesHaveHoles_) return;
    size_t kept = 0;
    // Keeps the order: A, null, B becomes A, B, and B's slot changes from 2 to 1. Runs only at the
    // start of a pass, as moving entries during one would make it skip some.
    for (Behaviour* behaviour : updates_) {
        if (!behaviour) continue;
        behaviour->updateSlot_ = static_cast<int>(kept);
        updates_[kept++] = behaviour;
    }
    updates_.resize(kept);
    updatesHaveHoles_ = false;
}

template <typename Hook>
void Scene::RunUpdateHook(Hook hook, const char* hookName) {
    CompactUpdates();
    // Behaviours enabled during the pass are appended past `count` and wait for their start.
    for (size_t i = 0, count = updates_.size(); i < count; ++i) {
        // Read at its turn, because an earlier behaviour's hook may have removed this one and left
        // null.
        Behaviour* behaviour = updates_[i];
        if (!behaviour || !behaviour->started_) continue;
        CallHook(*behaviour, hookName, [&] { (behaviour->*hook)(); });
    }
}

bool Scene::DestroyPending(const Component& component) {
    if (component.IsDestroying()) return true;
    // Destroying an object marks neither its components nor its descendants until the teardown, so
    // the parents have to be asked.
    for (const Transform* at = &component.transform(); at; at = at->parent())
        if (at->gameObject().IsDestroying()) return true;
    return false;
}

void Scene::RunStarts() {
    // A behaviour on its way out begins nothing; moved out of a dying parent in time, it starts later.
    std::vector<Ref<Behaviour>> postponed;
    // Behaviours enabled by an OnStart are started in this same call.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            Behaviour* behaviour = ref.get();
            // One turned off before its start is dropped; ActivateComponent queues it again when
            // it comes back.
            if (!behaviour || behaviour->started_ || !behaviour->live_) continue;
            if (DestroyPending(*behaviour)) {
                postponed.push_back(std::move(ref));
                continue;
            }
            behaviour->started_ = true;
            CallHook(*behaviour, "OnStart", [&] { behaviour->OnStart(); });
        }
    }
    // Put back only after the loop, which would otherwise never run empty.
    pendingStarts_.swap(postponed);
}

// The member pointers name virtual methods, so each call reaches the behaviour's own override.
void Scene::RunFixedUpdates() { RunUpdateHook(&Behaviour::OnFixedUpdate, "OnFixedUpdate"); }
void Scene::RunUpdates() { RunUpdateHook(&Behaviour::OnUpdate, "OnUpdate"); }
void Scene::RunLateUpdates() { RunUpdateHook(&Behaviour::OnLateUpdate, "OnLateUpdate"); }

void Scene::RunSystemsBeforeFrame() {
    // Walked by index, so no iterator is held that a change to systems_ during a call could
    // invalidate.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeFrame();
}

void Scene::RunSystemsFixedStep(float deltaTime) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(deltaTime);
}

void Scene::RunSystemsRender() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
}

void Scene::RunSystemsAfterRender() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterRender();
}

} // namespace engine
