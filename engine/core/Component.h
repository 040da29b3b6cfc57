#pragma once
// Component: a part of a game object (its transform, a renderer, a collider, a behaviour). A game object
// owns its components. Every concrete component declares ENGINE_COMPONENT(Type) in its body, which gives
// it a type name (used by prefabs and logs) and a Clone() used by Instantiate.
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Behaviour;

// Maps objects of an original tree to their copies while a tree is instantiated, so that references
// inside the tree can be pointed at the copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}  // a copy belongs to no object yet
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene& scene() const;

    virtual const char* TypeName() const = 0;
    // The component as a behaviour, or null: the frame's walks over components ask this of every one,
    // and a virtual call is a fraction of a dynamic_cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Points references that lead into the instantiated tree at their copies. Components that hold
    // Refs to parts of their own prefab override this.
    virtual void RemapReferences(const CloneMap&) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
};

// The component as a T, or null. A final T is matched by its exact type, a few instructions, where a
// dynamic_cast walks the class tree: the pools' pieces look up their parts by type when they are made,
// thousands of times at start-up. A base class may offer a cheaper test of its own as a static
// `T* CastFrom(Component*)` (one inherited from a further base returns that base and is not used).
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else if constexpr (requires {
                             { T::CastFrom(component) } -> std::same_as<T*>;
                         }) {
        return T::CastFrom(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine

// Declares the type name and the copy used by Instantiate. Put it in the public part of the class body.
#define ENGINE_COMPONENT(Type)                                    \
public:                                                           \
    static constexpr const char* kTypeName = #Type;               \
    const char* TypeName() const override {                       \
        return kTypeName;                                         \
    }                                                             \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                     \
    }
