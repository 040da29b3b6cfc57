#pragma once
// Object: the base of everything that lives in a scene (game objects and their components). It carries a
// name, an instance id and the lifetime token that Ref<T> handles watch, so a handle reads as empty once the
// object has been destroyed.
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; `alive` turns false when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);  // copies the name only: a copy is a new object with its own identity
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int InstanceId() const { return id_; }
    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

protected:
    // Called once by the scene when the object is really destroyed (end of frame).
    void MarkDestroyed() { lifetime_->alive = false; }
    friend class Scene;

private:
    std::string name_;
    int id_;
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
