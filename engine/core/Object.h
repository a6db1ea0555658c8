#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Shared by an object and every handle to it; `alive` turns false when the object is destroyed.
struct ObjectLifetime {
    bool alive = true;
};

// Base of scene objects and components: an instance id, a name and a lifetime that handles
// can watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    // True once Destroy was called on it (it stays usable until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<ObjectLifetime>& lifetime() const { return lifetime_; }

protected:
    friend class Scene;
    void MarkDestroying() { destroying_ = true; }
    // For an object a hook took out of a dying parent in time.
    void UnmarkDestroying() { destroying_ = false; }
    void MarkDead() { lifetime_->alive = false; }

private:
    int instanceId_;
    bool destroying_ = false;
    std::shared_ptr<ObjectLifetime> lifetime_;
};

} // namespace engine
